#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/SceneManager.h"
#include "support/TestServices.h"

namespace testing_support {

// Base of engine and game test fixtures: a headless engine with a fixed frame time, fail-fast on, a captured
// log, and the service doubles of TestServices.
class HeadlessEngine : public ::testing::Test {
protected:
    HeadlessEngine() : engine(std::make_unique<engine::Engine>(engine::EngineOptions{0.02f, 0.02f, true})) {
        engine::Log::SetConsoleEnabled(false);
        services.Install(*engine);
    }
    ~HeadlessEngine() override {
        engine.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    engine::Engine& Engine() { return *engine; }
    void Step(int frames = 1) { engine->Step(frames); }
    void StepSeconds(double seconds) { engine->StepSeconds(seconds); }
    // Steps until `done` holds; fails the test after `maxSeconds` of game time.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
        double limit = engine->GameTime() + maxSeconds;
        while (!done()) {
            if (engine->GameTime() >= limit) {
                ADD_FAILURE() << "condition not reached within " << maxSeconds << " s";
                return false;
            }
            engine->Step();
        }
        return true;
    }
    // App lifecycle: pause/resume notifications, quit (notifications, then the preferences flush), and a
    // restart: a new engine over the same preference store, clock and recorders.
    void Pause(bool paused) { engine->SetPaused(paused); }
    void Quit() { engine->Quit(); }
    void Restart() {
        engine.reset();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{0.02f, 0.02f, true});
        services.Install(*engine);
    }
    // Jobs per frame of asynchronous scene loads, for this engine and after restarts.
    void SetLoadBudget(int jobsPerFrame) {
        services.loadBudget = jobsPerFrame;
        engine->Scenes().SetLoadBudget(jobsPerFrame);
    }
    engine::GameObject& Create(const std::string& name, engine::Transform* parent = nullptr) {
        return engine->CreateGameObject(name, parent);
    }

    engine::LogCapture log;
    TestServices services;  // declared before the engine: it outlives it
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace testing_support
