#pragma once

#include "engine/Core/Vec.h"
#include "game/stations/mechanical/wheel/JackPicture.h"
#include "game/stations/mechanical/wheel/WheelStationGeometry.h"

namespace engine {
class Engine;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class InstallationJackComponent;
class SubBGFadeComponent;
class SubDraggableJackComponent;
class SubJackPulsarComponent;
class SubJackUpComponent;
class SubMoveJackComponent;
class SubTapToPumpJackComponent;
class SubWheelAnimationJackComponent;

// The jack step's scene values; the defaults are the wheel station's.
struct JackStepLayout {
    // The jack rolls in from off-screen to where the drag begins (the car's StartPosJackFrame and
    // MiddlePosJackFrame, so the handle and the second object roll together).
    engine::Vec3 RollStart{WheelStationGeometry::kJackStartX, WheelStationGeometry::kFloorY, 0};
    engine::Vec3 RollEnd{WheelStationGeometry::kJackMiddleX, WheelStationGeometry::kFloorY, 0};
    float RollTime = 0.5f;
    // The drag, then the pumping; the taps the pumping takes.
    int Stages = 2;
    int Pumps = 3;
    // The plate's first rise per pump (then x 1.4 per pump) and the car's height after the first pump (then
    // doubling).
    float PlateStep = 0.1f;
    float CarStep = 0.1f;
    float PulseSize = 1.1f;
    // Degrees the trolley wheels turn per unit of the finger's lead. It must be negative: the jack rolls to the
    // left, so the wheels turn counter-clockwise and their wraps are what the wheel part counts.
    float UnitAnimation = -90;
    engine::Vec3 WheelsRollIn{0, 0, 720};
    float WheelsRollInTime = 0.5f;
    // The pump arm (the jack's long handle) at rest, pressed, and nodding as a hint.
    engine::Vec3 ArmRest{0, 0, 8};
    engine::Vec3 ArmPressed{0, 0, -6};
    engine::Vec3 ArmHint{0, 0, 2};
    // IsUsed of the roll-in, drag, wheel, pulse, rise and pump parts, and of the dimmer.
    bool Used = true;
    bool DimmerUsed = true;
};

// The jack step as the station lists it; the references live as long as the built objects.
struct JackStep {
    InstallationJackComponent& Step;
    SubMoveJackComponent& Roll;
    SubDraggableJackComponent& Handle;
    SubWheelAnimationJackComponent& Wheels;
    SubJackPulsarComponent& Pulse;
    SubJackUpComponent& Up;
    SubTapToPumpJackComponent& Pump;
    SubBGFadeComponent& Dimmer;
    JackPicture Jack;
};

// Builds "JackStep" under `parent`: the step with its part provider; "Jack", the jack the child drags and pumps
// (hidden until it rolls in; its long handle "Lever" is the pump arm, with the tutorial's tap point "Lever/Hint",
// and the arrow hint "Arrow" above its grip); "JackFollower", the second object (no picture); "JackSilhouette";
// the roll-in puff "JackPuff"; and the parts, in the provider's order: roll-in, drag, wheels, pulse, rise, pump,
// dimmer (driving `backdrop`). The jack draws above the dimmer. The caller lists the step in its module.
// Throws std::invalid_argument for a layout whose UnitAnimation is not negative.
JackStep BuildJackStep(engine::Engine& engine, engine::Transform& parent, engine::SpriteRenderer& backdrop,
                       const JackStepLayout& layout = {});

}  // namespace game
