/*
 * Equips a hose renderer with what it draws from: a line and a spline on its own object, and four
 * point objects whose world positions shape the curve. The switch part is added separately and
 * copies the hose's line reference, so WireHose has to run before AddHoseSwitch.
 */
#include "game/visit/Hose/HoseTemplate.h"

#include "engine/Render/Gradient.h"

namespace game {

namespace {

engine::Transform& HosePoint(engine::Engine& engine, engine::Transform& parent, const char* name,
                             engine::Vec3 position) {
    engine::Transform& point = engine.CreateGameObject(name, &parent).GetTransform();
    point.SetPosition(position);
    return point;
}

}  // namespace

// BuildHose keeps the object inactive during this call, because SubScaningHoseRenderer redraws in
// OnEnable and a redraw throws while the spline or a point is unset.
void WireHose(engine::Engine& engine, SubHoseRendererComponent& hose, const HoseLayout& layout,
              engine::Transform* endParent) {
    engine::GameObject& go = hose.GetGameObject();
    auto& line = go.AddComponent<engine::LineRenderer>();
    line.SetUseWorldSpace(true);
    line.SetStartWidth(layout.Width);
    line.SetEndWidth(layout.Width);
    line.SetColorGradient(engine::Gradient::Between(layout.Color, layout.Color));
    line.SetSortingOrder(layout.SortingOrder);
    auto& spline = go.AddComponent<BezierSpline>();

    engine::Transform& root = go.GetTransform();
    hose._line = &line;
    hose._spline = &spline;
    hose._pointsNum = layout.PointsNum;
    hose.IsUsed = layout.IsUsed;
    hose._startPoint = &HosePoint(engine, root, "Start", layout.Start);
    hose._startAnchorPoint = &HosePoint(engine, root, "StartAnchor", layout.StartAnchor);
    hose._endAnchorPoint = &HosePoint(engine, root, "EndAnchor", layout.EndAnchor);
    // Only the end hangs under the tool, so the tool's motion changes this transform, which is
    // what LateUpdate watches. The other three stay with the hose.
    hose._endPoint = &HosePoint(engine, endParent ? *endParent : root, "End", layout.End);
}

SubHoseRender& AddHoseSwitch(engine::GameObject& object, SubHoseRendererComponent& hose, bool isUsed) {
    auto& part = object.AddComponent<SubHoseRender>();
    part.subHoseRenderer = &hose;
    part.Line = hose._line;
    part.IsUsed = isUsed;
    return part;
}

}  // namespace game
