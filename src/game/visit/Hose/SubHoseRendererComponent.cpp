/*
 * Redraws a hose in two steps: RegeneratePath rebuilds the spline from the four point transforms,
 * and RenderPath samples it into the line. LateUpdate runs both when the end point has moved, and
 * UpdateLine runs them on demand. RenderPath alone would draw the spline as last built, so the
 * order matters. A missing line, spline or point throws std::logic_error naming the hose.
 */
#include "game/visit/Hose/SubHoseRendererComponent.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Core/GameObject.h"

namespace game {

void SubHoseRendererComponent::Start() {
    SetState(IsUsed);
}

void SubHoseRendererComponent::LateUpdate() {
    engine::Transform* end = _endPoint.Get();
    if (!end || !end->HasChanged()) return;
    Line().SetEnabled(true);
    RegeneratePath();
    RenderPath();
    // Cleared after the redraw, so a redraw that throws leaves the flag set.
    end->SetHasChanged(false);
}

void SubHoseRendererComponent::SetState(bool active) {
    if (IsUsed) {
        Line().SetEnabled(active);
        _active = active;
    } else {
        Line().SetEnabled(false);
    }
}

void SubHoseRendererComponent::RegeneratePath() {
    BezierSpline& spline = Spline();
    spline.ResetAt(Point(_startPoint, "start point").Position(), BezierControlPointMode::Free);
    spline.AddCurveAt(Point(_endPoint, "end point").Position(), 0.25f);
    // One reset point plus one curve makes four points, so the control points are 1 and 2. Both
    // are replaced by the anchors, and the curvature passed above does not reach the drawn shape.
    // The Free mode keeps them independent.
    spline.Points[1] = Point(_startAnchorPoint, "start anchor").Position();
    spline.Points[spline.Points.size() - 2] = Point(_endAnchorPoint, "end anchor").Position();
}

void SubHoseRendererComponent::RenderPath() {
    Line().SetPositions(SamplePath());
}

void SubHoseRendererComponent::UpdateLine() {
    RegeneratePath();
    RenderPath();
}

void SubHoseRendererComponent::Clear() {
    Line().SetPositionCount(0);
}

std::vector<engine::Vec3> SubHoseRendererComponent::SamplePath() const {
    const BezierSpline& spline = Spline();
    const int segments = std::max(_pointsNum, 0);
    // The extra entry holds the end point: 50 segments give 51 positions, with entry 25 at t =
    // 0.5. With zero or fewer segments the loop is skipped, so nothing is divided by zero and only
    // the end remains.
    std::vector<engine::Vec3> positions(segments + 1);
    for (int i = 0; i < segments; ++i) {
        positions[i] = spline.GetPoint(static_cast<float>(i) / static_cast<float>(segments));
    }
    positions[segments] = spline.GetPoint(1);
    return positions;
}

engine::LineRenderer& SubHoseRendererComponent::Line() const {
    engine::LineRenderer* line = _line.Get();
    if (!line) throw std::logic_error("The hose " + GetGameObject().Name() + " has no line");
    return *line;
}

BezierSpline& SubHoseRendererComponent::Spline() const {
    BezierSpline* spline = _spline.Get();
    if (!spline) throw std::logic_error("The hose " + GetGameObject().Name() + " has no spline");
    return *spline;
}

engine::Transform& SubHoseRendererComponent::Point(const engine::WeakRef<engine::Transform>& point,
                                                   const char* what) const {
    engine::Transform* t = point.Get();
    if (!t) throw std::logic_error("The hose " + GetGameObject().Name() + " has no " + what);
    return *t;
}

}  // namespace game
