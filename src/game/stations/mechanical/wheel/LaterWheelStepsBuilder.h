#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "game/stations/mechanical/kit/ConveyorKitBuilder.h"
#include "game/stations/mechanical/kit/ScrapChestBuilder.h"
#include "game/stations/mechanical/kit/SubRemoveChestMoveComponent.h"
#include "game/stations/mechanical/kit/SubRemoveChestOpenComponent.h"
#include "game/stations/mechanical/wheel/JackCopyBuilder.h"
#include "game/stations/mechanical/wheel/WheelChestLayout.h"

namespace engine {
class Engine;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class BoltSetupComponent;
class DiscardWheelComponent;
class NewWheelComponent;
class SubBGFadeComponent;
class SubBoltDragComponent;
class SubBoltPulsarComponent;
class SubDiscardWheelPulsarComponent;
class SubPulsarNewWheelComponent;
class SubRandomBoltWheelComponent;
class SubWheelConveyorMoveComponent;
class SubWheelTargetFadeComponent;

// The wheel station's conveyors slide in from the left to under the car (the car's root at the origin); the new
// wheel's and the bolts' are two objects, so one's delayed hide never touches the other.
inline ConveyorLayout WheelConveyorLayout() {
    return {.Start{-22, -4.2f, 0}, .Work{-1, -4.2f, 0}};
}

// The old-wheel step's scene values.
struct OldWheelStepLayout {
    ScrapChestLayout Chest = WheelChestLayout();
    float PulseSize = 1.1f;
    // IsUsed of the pulse and the dimmer.
    bool Used = true;
    bool DimmerUsed = true;
};

struct OldWheelStep {
    DiscardWheelComponent& Step;
    SubDiscardWheelPulsarComponent& Pulse;
    SubBGFadeComponent& Dimmer;
    ScrapChest<SubRemoveChestMoveComponent, SubRemoveChestOpenComponent> Chest;
    JackCopyParts Copy;
};

// Builds "OldWheelStep" under `parent`: the step with its parts, in the provider's order: the chest's slide and
// lid, the pulse, the dimmer (driving `backdrop`), the jack copy's rise and roll-away for `copy`.
OldWheelStep BuildOldWheelStep(engine::Engine& engine, engine::Transform& parent, engine::SpriteRenderer& backdrop,
                               const JackPicture& copy, const OldWheelStepLayout& layout = {});

// The new-wheel step's scene values.
struct NewWheelStepLayout {
    ConveyorLayout Conveyor = WheelConveyorLayout();
    // Wheels wider than this many pixels are shrunk on the row.
    float MaxSize = 200;
    float PulseSize = 1.1f;
    float FadeTime = 0.5f;
    float Fade = 1;
    // IsUsed of every part but the dimmer, and of the dimmer.
    bool Used = true;
    bool DimmerUsed = true;
};

struct NewWheelStep {
    NewWheelComponent& Step;
    ConveyorObjects Objects;
    SubWheelConveyorMoveComponent& Conveyor;
    SubPulsarNewWheelComponent& Pulse;
    SubWheelTargetFadeComponent& Outline;
    SubRandomBoltWheelComponent& Shuffle;
    SubBGFadeComponent& Dimmer;
    JackCopyParts Copy;
};

// Builds "NewWheelStep" under `parent`: the step, its conveyor (the wheel sits in its row), and its parts: the
// conveyor slide, belt, row slide and resize, the pulse, the outline blink, the shuffle, the dimmer and the jack
// copy's rise and roll-away.
NewWheelStep BuildNewWheelStep(engine::Engine& engine, engine::Transform& parent, engine::SpriteRenderer& backdrop,
                               const JackPicture& copy, const NewWheelStepLayout& layout = {});

// The bolt step's scene values.
struct BoltStepLayout {
    ConveyorLayout Conveyor = WheelConveyorLayout();
    // The bolts sit this far apart on the row.
    engine::Vec3 Offset{1.2f, 0, 0};
    float MaxSize = 200;
    // The held bolt sits this far right of the finger.
    float XOffset = 0;
    // IsUsed of every part but the dimmer, and of the dimmer.
    bool Used = true;
    bool DimmerUsed = true;
};

struct BoltStep {
    BoltSetupComponent& Step;
    ConveyorObjects Objects;
    SubWheelConveyorMoveComponent& Conveyor;
    SubBoltPulsarComponent& Pulse;
    SubRandomBoltWheelComponent& Shuffle;
    SubBGFadeComponent& Dimmer;
    JackCopyParts Copy;
    std::vector<SubBoltDragComponent*> Bolts;
};

// Builds "BoltStep" under `parent`: the step, its conveyor with the four bolts "Bolt_0".."Bolt_3" in its row (one
// of each colour, in BoltHoleType order: a look "Look", a lower part "Down" and a hidden twist skeleton "Twist"),
// and its parts: the conveyor slide, belt, row slide, resize and row layout, the pulse, the shuffle, the dimmer and
// the jack copy with its wheels.
BoltStep BuildBoltStep(engine::Engine& engine, engine::Transform& parent, engine::SpriteRenderer& backdrop,
                       const JackPicture& copy, const BoltStepLayout& layout = {});

}  // namespace game
