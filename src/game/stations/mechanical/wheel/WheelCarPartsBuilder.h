#pragma once

#include "engine/Core/Vec.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

struct CarLayout;
class ESelectChangeModel;

// The car's jack point: under the body a little behind its centre, on the station floor. The root of the car's
// TargetJackModelElement group stands here.
engine::Vec3 JackPointOf(const CarLayout& layout);

// Adds the wheel stations' parts to a car whose views and groups are built:
// - EDiscardWheelComponent with the jack's anchors under "WheelAnchors" (the plate's and body's first-rise
//   heights at the body's underside, the roll-in start, the drag start, the jack point) and the wheel-station view's
//   Frame as the car picture the pumps lift;
// - ERemovableWheelComponent with the close-up window "RemoveWheelWindow" (hidden, off-screen to the left): a
//   frame, the wheel picture, its mask (off) and the bolt group of four bolts, growing from "WindowAnchor" at the
//   broken (left) wheel, and the old and new wheels inside it (BuildOldWheel, BuildNewWheel);
// - EJackRemoveComponent.
// The three join the car's EntityCProvider list, and the wheel-station view is lifted above the dimmer.
void BuildWheelCarParts(engine::Engine& engine, engine::GameObject& root, const CarLayout& layout);

// A station view whose car picture must stay bright while its station dims the scene: each part with a sprite
// sorts kViewLift orders higher.
inline constexpr int kViewLift = 20;
void LiftViewAboveDimmer(ESelectChangeModel& view);

}  // namespace game
