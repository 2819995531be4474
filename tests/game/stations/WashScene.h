#pragma once

#include <memory>
#include <vector>

#include "engine/Driver/GameDriver.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/cleaning/EFoamPointComponent.h"
#include "game/stations/cleaning/EMicrobeComponent.h"
#include "game/stations/cleaning/MicrobeInfo.h"
#include "game/stations/cleaning/wash/BrushItemComponent.h"
#include "game/stations/cleaning/wash/BubbleWashPistolItemComponent.h"
#include "game/stations/cleaning/wash/WaterWashPistolItemComponent.h"
#include "support/HeadlessEngine.h"

namespace stations_test {

// A module that holds stages and runs none of them by itself: Initialized takes the car and the system and
// initialises its components; each CompleteComponents is only counted, with the game time of each.
class StageBench : public game::AbstractModuleModel {
public:
    std::vector<double> completeTimes;

    void Initialized(game::AbstractEntityModel* model, game::AbstarctSystemProvider* system) override;
    void CompleteComponents() override;
    void NextModule() override {}
    void Complete() override {}
    void ClearModule() override { ClearSteps(); }
    int Completes() const { return static_cast<int>(completeTimes.size()); }
};

// How a station template lays its stages under a station, around where the car stands.
using BenchStages = void (*)(engine::Engine&, game::AbstractModuleModel&, engine::Vec3);

// The real game scene with a client car (a truck unless the test asks for another type: it has the most body
// points), shown in its default view at the origin, and the bench "WashBench" holding a wash's stages (the body
// wash's three unless the test asks for another wash) as the station templates build them, initialised with the
// car and the module system. Tests start the stages and make the tools' sprays touch the targets themselves.
// Frames are 0.02 s.
class WashScene : public testing_support::HeadlessEngine {
protected:
    explicit WashScene(game::EntitySelectType car = game::EntitySelectType::Truck, BenchStages stages = nullptr);

    // The bench's stage of exactly T.
    template <class T>
    T& Stage() const {
        return *Bench().ComponentProvider->GetModuleComponent<T>();
    }

    game::ModuleSystem& Modules() const;
    game::EntityBaseModel& Car() const;
    game::AudioSystemProvider& Audio() const;
    StageBench& Bench() const { return *_bench.Get(); }
    game::BubbleWashPistolItemComponent& Foam() const;
    game::BrushItemComponent& Brush() const;
    game::WaterWashPistolItemComponent& Water() const;
    std::vector<game::EFoamPointComponent*> Points() const;
    // Drops every body point after the first `count`.
    void KeepPoints(size_t count);
    game::MicrobeInfo& WashRecord() const;
    std::vector<game::EMicrobeComponent*> Picked() const;

    // Every stage cleared and initialised again, as a station is between two runs.
    void ResetStages();
    // Each stage started in the car's default view, as the stations' steps start them.
    void StartFoam();
    void StartBrush();
    void StartWater();
    // The spray collider of each stage's tool.
    const game::BubblePistolCollider& FoamSpray() const;
    const game::BubblePistolCollider& BrushSpray() const;
    const game::BubblePistolCollider& WaterSpray() const;
    // The spray enters the target's trigger, as the physics step reports it.
    static void Touch(engine::Component& target, const game::BubblePistolCollider& spray);
    // Every voice line of the audio system lasts `seconds`.
    void SetVoiceLength(float seconds);

    double Now() { return Engine().GameTime(); }

    std::unique_ptr<engine::GameDriver> driver;

private:
    engine::WeakRef<StageBench> _bench;
};

}  // namespace stations_test
