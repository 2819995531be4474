#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/cleaning/StaggeredOutlineGrid.h"
#include "game/stations/cleaning/WashStageComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"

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
struct WaterStage {
    Engine engine;
    GameDriver driver{engine};
    std::vector<Vec3> sweep;

    WaterStage() {
        RegisterGame(engine);
        engine.Scenes().Register(GameSceneIndex, "Game", [](Engine& e, Scene& s) {
            BuildGameScene(e, s);
            ModuleSystem* modules = nullptr;
            for (GameObject* root : s.Roots()) {
                if (!modules) modules = root->GetComponentInChildren<ModuleSystem>(true);
            }
            GameObject* wash = e.Instantiate("WashModule", &modules->GetTransform());
            modules->_allModulesList = {wash->GetComponent<AbstractModuleModel>()};  // the wash alone
        });
        engine.Scenes().LoadScene(GameSceneIndex);
        engine.StepSeconds(2.5);
        Modules().StartGame(static_cast<int>(EntitySelectType::Truck));
        for (const auto& ref :
             Car().GetEntityComponent<EMicrobeCreatePointComponent>()->Info(MicrobeType::Wash)->MicrobePoint) {
            ref->_microbeHealth = 1e6f;
        }
        auto& station = *driver.Find("GameScene/ModuleSystem/WashModule")->GetComponent<AbstractModuleModel>();
        for (int step : {1, 2}) {
            driver.WaitFor([&] { return station.CurrentStep() == step; }, 5);
            auto* stage = station.GetGameObject().GetComponentsInChildren<WashStageComponent>(true)[step - 1];
            for (const auto& ref : Car().GetEntityComponent<ECreatStagePointComponent>()->FoamPoints) {
                ref->OnTriggerEnter2D(SprayOf(*stage));
            }
        }
        driver.WaitFor([&] { return station.CurrentStep() == 3; }, 5);
        GameObject& aim = *driver.Find("GameScene/ModuleSystem/WashModule/Water/WaterAim");
        driver.WaitFor(
            [&] { return dynamic_cast<ToolHandle*>(aim.GetComponent<SubPistolDragComponent>())->IsDraggable; }, 3);
        Vec3 car = Car().GetTransform().Position();
        driver.PointerDownWorld(0, aim.GetTransform().Position());
        engine.Step();
        for (int i = 0; i <= 20; ++i) sweep.push_back(car + Vec3{-1.7f + 3.4f * static_cast<float>(i) / 20, 0, 0});
    }
    bool Ready() {
        GameObject* aim = driver.Find("GameScene/ModuleSystem/WashModule/Water/WaterAim");
        return aim && aim->GetComponent<SubPistolDragComponent>()->Drag();
    }
    ModuleSystem& Modules() { return *driver.Find("GameScene/ModuleSystem")->GetComponent<ModuleSystem>(); }
    EntityBaseModel& Car() { return *dynamic_cast<EntityBaseModel*>(Modules().Model.Get()); }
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
    for (auto _ : state) {
        size_t leg = i++ % (2 * scene.sweep.size());
        size_t at = leg < scene.sweep.size() ? leg : 2 * scene.sweep.size() - 1 - leg;
        scene.driver.PointerMoveWorld(0, scene.sweep[at]);
        scene.engine.Step();
    }
}
BENCHMARK(BM_WaterStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
