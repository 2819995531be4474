#pragma once

#include "engine/Core/Vec.h"
#include "game/stations/mechanical/wheel/JackCopyBuilder.h"

namespace engine {
class Engine;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class RemovableWheelComponent;
class SubBGFadeComponent;
class SubBoltFlyComponent;
class SubDraggableWrenchComponent;

// The wrench step's scene values; the defaults are the wheel station's.
struct WrenchStepLayout {
    // The wrench's home, off-screen above the open close-up window.
    engine::Vec3 Home{-2.5f, 10.5f, 0};
    // The bolt group's further turn for every bolt after the second (a quarter: the window's bolts sit a quarter
    // turn apart).
    float RotateOffset = WheelStationGeometry::kBoltStep;
    // The flying bolts' size against the skeleton's.
    float BoltScale = 1.1f;
    // IsUsed of the wrench, the bolt-fly part and the dimmer.
    bool Used = true;
    bool DimmerUsed = true;
};

// The wrench step as the station lists it; the references live as long as the built objects.
struct WrenchStep {
    RemovableWheelComponent& Step;
    SubDraggableWrenchComponent& Wrench;
    SubBoltFlyComponent& Bolts;
    SubBGFadeComponent& Dimmer;
    JackCopyParts Copy;
};

// Builds "WrenchStep" under `parent`: the step with its part provider; "Wrench" at its home (its head "Wrench/Head"
// wobbles, "Wrench/Arrow" is the circular arrow hint, its collider off until the first bolt); the puff
// "WrenchPuff"; four hidden bolt holders "BoltFly_0".."BoltFly_3", each a Bolts skeleton with its event table;
// and the parts, in the provider's order: wrench, bolt fly, dimmer (driving `backdrop`), then the jack copy's
// parts for `copy` (with its wheels).
WrenchStep BuildWrenchStep(engine::Engine& engine, engine::Transform& parent, engine::SpriteRenderer& backdrop,
                           const JackPicture& copy, const WrenchStepLayout& layout = {},
                           const JackCopyLayout& copyLayout = {});

}  // namespace game
