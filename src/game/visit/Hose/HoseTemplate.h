#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "game/visit/Hose/SubHoseRender.h"
#include "game/visit/Hose/SubHoseRendererComponent.h"

namespace game {

// Where a hose runs (world positions) and how it looks.
struct HoseLayout {
    engine::Vec3 Start;
    engine::Vec3 StartAnchor;
    engine::Vec3 EndAnchor;
    engine::Vec3 End;
    float Width = 0.14f;
    engine::Color Color{0.16f, 0.17f, 0.2f, 1};
    int SortingOrder = 22;
    int PointsNum = 50;
    // The renderer's IsUsed. A new end point counts as moved, so even a hose not in use is drawn and shown in its
    // first frame; clear its end's HasChanged flag to keep it hidden until the end really moves.
    bool IsUsed = true;
};

// The line, spline and points of a hose built by BuildHose, set on its renderer.
void WireHose(engine::Engine& engine, SubHoseRendererComponent& hose, const HoseLayout& layout,
              engine::Transform* endParent);

// Builds a hose under `parent`: the object "Hose" with a world-space LineRenderer, a BezierSpline and a renderer of
// class R (SubHoseRendererComponent, SubScaningHoseRenderer or SubScaningHorseRendererTwo), with the points
// "Start", "StartAnchor" and "EndAnchor" under it and "End" under `endParent` (the tool, so that the hose follows
// it; the hose itself when null). The hose is built inactive and shown at the end unless `active` is false. The
// reference lives as long as the hose; its points are the renderer's public scene values.
template <class R = SubHoseRendererComponent>
R& BuildHose(engine::Engine& engine, engine::Transform& parent, const HoseLayout& layout,
             engine::Transform* endParent = nullptr, bool active = true) {
    engine::GameObject& go = engine.CreateGameObject("Hose", &parent);
    go.SetActive(false);
    R& hose = go.AddComponent<R>();
    WireHose(engine, hose, layout, endParent);
    go.SetActive(active);
    return hose;
}

// Adds the switch part of a tool's hose to `object` (usually the tool's component object), in use or not; the
// tool's component lists it among its parts. The reference lives as long as the object.
SubHoseRender& AddHoseSwitch(engine::GameObject& object, SubHoseRendererComponent& hose, bool isUsed = true);

}  // namespace game
