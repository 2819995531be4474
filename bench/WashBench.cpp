#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/cleaning/StaggeredOutlineGrid.h"
#include "game/stations/cleaning/WashStageComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"

#include "StationAlone.h"

using namespace engine;
using namespace game;

namespace {

// A whole car template with its stage points, built out of sight and destroyed again.
void BM_BuildCarTemplate(benchmark::State& state) {
    Engine engine;
    RegisterCarTemplates();
    GameObject& holder = engine.CreateGameObject("Holder");
    holder.SetActive(false);
    for (auto _ : state) {
        GameObject* car = engine.Instantiate("Car_Truck", &holder.GetTransform());
        engine.Destroy(*car);
        engine.Step();
    }
}
BENCHMARK(BM_BuildCarTemplate)->Unit(benchmark::kMillisecond);

// The foam grid over the truck's body at its spacing.
void BM_FoamGridOverABody(benchmark::State& state) {
    Engine engine;
    auto& body = engine.CreateGameObject("Body").AddComponent<SpriteRenderer>();
    body.SetSprite(SpriteCatalog::Of(engine).Get("car_truck_yellow_body"));
    std::vector<const SpriteRenderer*> regions{&body};
    for (auto _ : state) benchmark::DoNotOptimize(StaggeredOutlineGrid(regions, 0.5f));
}
BENCHMARK(BM_FoamGridOverABody)->Unit(benchmark::kMicrosecond);

// The fixed-route body wash in its water stage on a truck: three microbes patrol the car, and a finger sweeps the
// jet to and fro across the body, so every frame redraws the jet, moves the spray collider over the points and the
// microbes and runs their damage. The microbes are given health enough to outlive the measurement.
struct WaterStage : StationAlone {
    std::vector<Vec3> sweep;

    WaterStage() : StationAlone("WashModule", EntitySelectType::Truck) {
        for (const auto& ref :
             Car().GetEntityComponent<EMicrobeCreatePointComponent>()->Info(MicrobeType::Wash)->MicrobePoint) {
            ref->_microbeHealth = 1e6f;
        }
        AbstractModuleModel& station = Station();
        for (int step : {1, 2}) {
            driver.WaitFor([&] { return station.CurrentStep() == step; }, 5);
            auto* stage = station.GetGameObject().GetComponentsInChildren<WashStageComponent>(true)[step - 1];
            for (const auto& ref : Car().GetEntityComponent<ECreatStagePointComponent>()->FoamPoints) {
                ref->OnTriggerEnter2D(SprayOf(*stage));
            }
        }
        driver.WaitFor([&] { return station.CurrentStep() == 3; }, 5);
        GameObject& aim = *driver.Find("GameScene/ModuleSystem/Stages/WashModule/Water/WaterAim");
        driver.WaitFor(
            [&] { return dynamic_cast<ToolHandle*>(aim.GetComponent<SubPistolDragComponent>())->IsDraggable; }, 3);
        Vec3 car = Car().GetTransform().Position();
        driver.PointerDownWorld(0, aim.GetTransform().Position());
        engine.Step();
        for (int i = 0; i <= 20; ++i) sweep.push_back(car + Vec3{-1.7f + 3.4f * static_cast<float>(i) / 20, 0, 0});
    }
    bool Ready() {
        GameObject* aim = driver.Find("GameScene/ModuleSystem/Stages/WashModule/Water/WaterAim");
        return aim && aim->GetComponent<SubPistolDragComponent>()->Drag();
    }
    static Collider2D* SprayOf(WashStageComponent& stage) {
        for (auto* spray : stage.GetGameObject().GetComponentsInChildren<BubblePistolCollider>(true))
            return spray->_col.Get();
        return nullptr;
    }
};

void BM_WaterStageFrame(benchmark::State& state) {
    WaterStage scene;
    if (!scene.Ready()) {
        state.SkipWithError("the water stage did not start with its aiming point held");
        return;
    }
    size_t i = 0;
    for (auto _ : state) scene.SweepFrame(scene.sweep, i);
}
BENCHMARK(BM_WaterStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
