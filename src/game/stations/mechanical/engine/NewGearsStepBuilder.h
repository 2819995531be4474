#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "game/stations/mechanical/engine/EngineStationGeometry.h"
#include "game/stations/mechanical/kit/ConveyorKitBuilder.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class EngineGearsReplacementComponent;
class SubConveyorMoveComponent;
class SubEngineConveyorAnimationComponent;
class SubGearRotateFinalComponent;
class SubGearsDraggableComponent;
class SubGearsPulsarComponent;
class SubMoveGridLineComponent;
class SubResizeGearComponent;

// The new-gears step's scene values; the defaults are the engine station's.
struct NewGearsStepLayout {
    ConveyorLayout Conveyor{.Start = EngineStationGeometry::kConveyorStart,
                            .Work = EngineStationGeometry::kConveyorWork};
    // The gears sit this far apart on the row.
    engine::Vec3 Offset{EngineStationGeometry::kGearSpacing, 0, 0};
    // Conveyor looks larger than this many pixels are shrunk on the row.
    float MaxSize = 200;
    engine::Vec3 Pulse{1.15f, 1.15f, 1};
    // The held gear sits this far right of the finger.
    float XOffset = 0.6f;
    float Angle = 720;
    float TimeRotate = 2;
    float TimeDontRotate = 0.5f;
    // As many conveyor gears as the gear set has slots, so any count of broken gears is served.
    int Gears = EngineStationGeometry::kSlots;
    // Drawn over the conveyor (18) and its belt (19).
    int GearOrder = 20;
    // IsUsed of every part.
    bool Used = true;
};

// The new-gears step as the station lists it; the references live as long as the built objects.
struct NewGearsStep {
    EngineGearsReplacementComponent& Step;
    ConveyorObjects Objects;
    SubConveyorMoveComponent& Conveyor;
    SubEngineConveyorAnimationComponent& Belt;
    SubMoveGridLineComponent& Row;
    SubResizeGearComponent& Resize;
    SubGridLinePositionComponent& Layout;
    SubGearsPulsarComponent& Pulsar;
    SubGearRotateFinalComponent& Spin;
    std::vector<SubGearsDraggableComponent*> Gears;
};

// Builds "NewGearsStep" under `parent`: the step with its part provider, the gear conveyor (BuildConveyorObjects)
// with the hidden conveyor gears "Gear_0".. on its row, masked by it, and the parts in the provider's order:
// conveyor, belt, row slide, resize, row layout, pulse hint, spin. The conveyor gears are the step's and the
// pulse's lists, not parts of the provider.
NewGearsStep BuildNewGearsStep(engine::Engine& engine, engine::Transform& parent,
                               const NewGearsStepLayout& layout = {});

}  // namespace game
