#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "game/stations/mechanical/engine/EngineFluidsGeometry.h"
#include "game/stations/mechanical/kit/ConveyorKitBuilder.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class PourOilComponent;
class SubBottleDraggableComponent;
class SubBottlePulsarComponent;
class SubEngineAnimationComponent;
class SubEngineConveyorAnimationComponent;
class SubLiquidFillingComponent;
class SubMoveGridLineComponent;
class SubOilConveyorMoveComponent;
class SubRandomBottlePositionComponent;

// The fluids step's scene values; the defaults are the engine station's.
struct FluidsStepLayout {
    // Under the bottles, which draw from 11 up.
    ConveyorLayout Conveyor{
        .Start = EngineFluidsGeometry::kConveyorStart, .Work = EngineFluidsGeometry::kConveyorWork, .Order = 4};
    engine::Vec3 Offset{EngineFluidsGeometry::kBottleSpacing, 0, 0};
    engine::Vec3 Pulse{1.15f, 1.15f, 1};
    float XOffset = 0.5f;
    // The engine run.
    engine::Vec3 RotatePropeller{0, 0, 1080};
    float EnginePower = 0.3f;
    float TimeOn = 3;
    float TimeOff = 1.5f;
    // IsUsed of every part; the row layout's shuffle too.
    bool Used = true;
};

// The fluids step as the station lists it; the references live as long as the built objects.
struct FluidsStep {
    PourOilComponent& Step;
    ConveyorObjects Objects;
    SubOilConveyorMoveComponent& Conveyor;
    SubEngineConveyorAnimationComponent& Belt;
    SubMoveGridLineComponent& Row;
    SubRandomBottlePositionComponent& Layout;
    SubBottlePulsarComponent& Pulsar;
    SubLiquidFillingComponent& Filling;
    SubEngineAnimationComponent& Run;
    // In Bottle order.
    std::vector<SubBottleDraggableComponent*> Bottles;
};

// Builds "FluidsStep" under `parent`: the step with its part provider, its view "FluidsView" (the engine block the
// fillers stand on), the bottle conveyor (BuildConveyorObjects) with "Bottle_WashBottle", "Bottle_OilBottle" and
// "Bottle_AntifreezeBottle" on its row, and the parts in the provider's order: conveyor, belt, row slide, bottle
// layout, pulse hint, filling, engine run. The bottles are the step's and the pulse's lists.
FluidsStep BuildFluidsStep(engine::Engine& engine, engine::Transform& parent, const FluidsStepLayout& layout = {});

}  // namespace game
