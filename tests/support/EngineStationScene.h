#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Vec.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/stations/mechanical/engine/AirGunStepBuilder.h"
#include "game/stations/mechanical/engine/BrokenGearsStepBuilder.h"
#include "game/stations/mechanical/engine/EGearComponent.h"
#include "game/stations/mechanical/engine/EngineAirGunComponent.h"
#include "game/stations/mechanical/engine/EngineBrokenGearsComponent.h"
#include "game/stations/mechanical/engine/EngineGearsReplacementComponent.h"
#include "game/stations/mechanical/engine/NewGearsStepBuilder.h"
#include "game/stations/mechanical/engine/SubGearsDraggableComponent.h"
#include "support/StationScene.h"

namespace testing_support {

// A stage that stands in for the engine station's fixed-route form: initialised with the car, it runs the steps it
// holds (air gun, broken gears, new gears, each when present) as the station starts them: the first switches the
// car to its engine view, each gets the engine view and starts. It counts CompleteComponents and notes in Trace
// each step's start, each CompleteComponents and its end.
class EngineTestModule : public game::AbstractModuleModel {
public:
    engine::WeakRef<game::EngineAirGunComponent> AirGun;
    engine::WeakRef<game::EngineBrokenGearsComponent> Broken;
    engine::WeakRef<game::EngineGearsReplacementComponent> NewGears;

    // Runs once the car is known, before the first step starts; a test sets the car's scene values here.
    std::function<void(game::EntityBaseModel& car)> BeforeSteps;

    int Completions = 0;
    bool Finished = false;
    std::vector<std::string> Trace;

    void Initialized(game::AbstractEntityModel* model, game::AbstarctSystemProvider* system) override;
    void NextModule() override;
    void Complete() override {}
    void CompleteComponents() override;
    void ClearModule() override;

private:
    void AddStep(const char* name, std::function<void()> start);
};

struct EngineSceneOptions {
    bool WithAirGun = true;
    bool WithBroken = true;
    bool WithNewGears = true;
    game::AirGunStepLayout AirGun;
    game::ScrapChestLayout Chest = game::GearChestLayout();
    game::NewGearsStepLayout NewGears;
};

// The real game scene (StationScene) whose test stage, "EngineTest", holds the steps the engine station's builders
// make.
class EngineStationScene : public StationScene {
protected:
    void Build(const EngineSceneOptions& options = {});

    EngineTestModule& Module() const { return *_module.Get(); }
    // The car's broken gears, in BrokenList order.
    std::vector<game::EGearComponent*> BrokenGears() const;

    // The gestures, through the game driver. BlowEveryPuff presses the gun and sweeps it from puff to puff until
    // every puff of the step is blown (false if some never is), then lifts it.
    bool BlowEveryPuff();
    // Presses on the object at `from`, moves the finger to `to` over `frames` frames and holds it there for
    // `holdFrames`, then lifts it.
    void DragWorld(engine::Vec3 from, engine::Vec3 to, int frames = 15, int holdFrames = 3);
    // A broken gear into the chest.
    void DragGearToChest(const game::EGearComponent& gear);
    // A conveyor gear with its centre dropped at `at` (the finger leads by the gear's offset).
    void DragNewGear(const game::SubGearsDraggableComponent& gear, engine::Vec3 at);

    std::optional<game::AirGunStep> airGun;
    std::optional<game::BrokenGearsStep> broken;
    std::optional<game::NewGearsStep> newGears;

private:
    engine::WeakRef<EngineTestModule> _module;
};

}  // namespace testing_support
