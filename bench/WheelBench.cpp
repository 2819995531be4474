#include <benchmark/benchmark.h>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/stations/mechanical/wheel/BoltSetupComponent.h"
#include "game/stations/mechanical/wheel/SubBoltDragComponent.h"

using namespace engine;
using namespace game;

namespace {

// The fixed-route wheel station on a truck in the middle of its finale: the finish effect, the window leaving with
// the conveyor, the dimmer fading, the car and the jack copy coming down. The steps before the bolts are passed
// over (ended as soon as they start) and the four bolts report settled; 60 frames are measured from 0.6 s on.
struct Finale {
    Engine engine;
    GameDriver driver{engine};

    Finale() {
        RegisterGame(engine);
        engine.Scenes().Register(GameSceneIndex, "Game", [](Engine& e, Scene& s) {
            BuildGameScene(e, s);
            ModuleSystem* modules = nullptr;
            for (GameObject* root : s.Roots()) {
                if (!modules) modules = root->GetComponentInChildren<ModuleSystem>(true);
            }
            GameObject* wheel = e.Instantiate("RemovableModule", &modules->GetTransform());
            modules->_allModulesList = {wheel->GetComponent<AbstractModuleModel>()};
        });
        engine.Scenes().LoadScene(GameSceneIndex);
        engine.StepSeconds(2.5);
        driver.Find("GameScene/ModuleSystem")
            ->GetComponent<ModuleSystem>()
            ->StartGame(static_cast<int>(EntitySelectType::Truck));
        auto& station = *driver.Find("GameScene/ModuleSystem/RemovableModule")->GetComponent<AbstractModuleModel>();
        for (int step = 0; step < 4; ++step) station.CompleteComponents();
        engine.StepSeconds(3);
        auto& bolts =
            *driver.Find("GameScene/ModuleSystem/RemovableModule/BoltStep")->GetComponent<BoltSetupComponent>();
        for (SubBoltDragComponent* bolt : bolts.GetDrag()) bolt->OnComplete.Invoke();
        engine.StepSeconds(0.6);
        InFinale = bolts.BoltsLeft() == 0 && station.CurrentStep() == 4;
    }
    bool InFinale = false;
};

void BM_WheelFinaleFrame(benchmark::State& state) {
    Finale finale;
    if (!finale.InFinale) {
        state.SkipWithError("the bolt step's finale did not start");
        return;
    }
    for (auto _ : state) finale.engine.Step();
}
BENCHMARK(BM_WheelFinaleFrame)->Unit(benchmark::kMicrosecond)->Iterations(60);

}  // namespace
