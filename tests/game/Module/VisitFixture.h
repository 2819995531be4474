/*
 * Gives visit tests the real game scene with stages they can steer, and a journal of what those
 * stages do. The constructor registers the game, loads the scene with the stubs put in, and lets
 * the opening curtain pass before it creates the driver. From then on a test taps start, ends
 * stages through FinishStage and reads the journal with Take. The stubs write through one global
 * pointer, so a single fixture can record at a time.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "support/HeadlessEngine.h"

namespace visit_test {

// Points at the living fixture's journal, which it does not own; null when stubs run without a
// VisitFixture, and Note then drops the line.
inline std::vector<std::string>* g_journal = nullptr;

inline void Note(const std::string& line) {
    if (g_journal) g_journal->push_back(line);
}

// A stage that records its initialisation and clear, forbids the timer like the real stages, and ends its single
// step only when the test says so.
template <int N>
class StubStage : public game::AbstractModuleModel {
public:
    void Initialized(game::AbstractEntityModel* model, game::AbstarctSystemProvider* system) override {
        Model = model;
        System = system;
        GetGameObject().SetActive(true);
        IsInitialize = true;
        // Either lookup may come back null and is tested before use, so the stub also works in a
        // scene with no timer.
        if (auto* facade = game::TimerFacade::Instance().Get()) facade->AllowBlockGame(false);
        if (auto* modules = dynamic_cast<game::ModuleSystem*>(system)) modules->SetSettingsModuleAnimation(true, true, 0);
        // One empty step that does not finish by itself: the stage stays current until
        // CompleteComponents is called from outside.
        _componentsLogic = {[] {}};
        Note(GetGameObject().Name() + ".Initialized");
        StartModule();
    }
    void NextModule() override { System->NextStage(); }
    void Complete() override {}
    void ClearModule() override {
        Note(GetGameObject().Name() + ".Clear");
        if (IsInitialize) ClearSteps();
    }
};

// The real game scene with four stub stages (arrival, scanning, win, departure types) in place of its visit stages.
class VisitFixture : public testing_support::HeadlessEngine {
protected:
    VisitFixture() {
        g_journal = &journal;
        game::RegisterGame(Engine());
        Engine().Scenes().Register(game::GameSceneIndex, "Game", [](engine::Engine& e, engine::Scene& s) {
            game::BuildGameScene(e, s);
            // Must follow BuildGameScene, which makes the GameScene root and the ModuleSystem
            // child that the stubs are hung on.
            AddStubStages(e, s);
        });
        Engine().Scenes().LoadScene(game::GameSceneIndex);
        Step();
        StepSeconds(2);  // the opening curtain rises off the main menu
        driver = std::make_unique<engine::GameDriver>(Engine());
    }
    // Runs before the members and the base class are torn down, so a stage cleared during teardown
    // finds null here instead of a destroyed journal.
    ~VisitFixture() override { g_journal = nullptr; }

    static void AddStubStages(engine::Engine& e, engine::Scene& scene) {
        engine::GameObject* root = nullptr;
        for (engine::GameObject* r : scene.Roots()) {
            if (r->Name() == "GameScene") root = r;
        }
        auto* modules = root->GetTransform().Find("ModuleSystem")->GetGameObject().GetComponent<game::ModuleSystem>();
        modules->_allModulesList.clear();
        AddStage<0>(e, *modules, "Arrival", game::ModuleType::ClientArrival);
        AddStage<1>(e, *modules, "Scanning", game::ModuleType::ScanningModule);
        AddStage<2>(e, *modules, "Win", game::ModuleType::GarageModule);
        AddStage<3>(e, *modules, "Departure", game::ModuleType::ClientDeparture);
    }
    template <int N>
    static void AddStage(engine::Engine& e, game::ModuleSystem& modules, const char* name, game::ModuleType type) {
        engine::GameObject& go = e.CreateGameObject(name, &modules.GetTransform());
        auto& stage = go.AddComponent<StubStage<N>>();
        stage.Type = type;
        // Stages start hidden; Initialized shows a stage when its turn comes.
        go.SetActive(false);
        modules._allModulesList.emplace_back(&stage);
    }

    game::ModuleSystem& Modules() {
        return *driver->Find("GameScene/ModuleSystem")->GetComponent<game::ModuleSystem>();
    }
    game::AbstractModuleModel& Stage(int i) { return *Modules().GetListModule()[i].Get(); }
    void TapStart() {
        ASSERT_TRUE(driver->TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"))
            << driver->DumpHierarchy();
    }
    // Ends the current stage's step, then waits out the stage change.
    void FinishStage() {
        int cursor = Modules().GetCurrentModuleIndex();
        Stage(cursor).CompleteComponents();
        // Longer than the 1 s curtain between stages, so after any stage but the last the next one
        // has normally started on return.
        StepSeconds(1.2);
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    std::unique_ptr<engine::GameDriver> driver;
};

}  // namespace visit_test
