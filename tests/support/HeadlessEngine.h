#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"

namespace testing_support {

// Base of engine and game test fixtures: a headless engine with a fixed frame time, fail-fast on, and a
// captured log.
class HeadlessEngine : public ::testing::Test {
protected:
    HeadlessEngine() : engine(std::make_unique<engine::Engine>(engine::EngineOptions{0.02f, 0.02f, true})) {
        engine::Log::SetConsoleEnabled(false);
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
    engine::GameObject& Create(const std::string& name, engine::Transform* parent = nullptr) {
        return engine->CreateGameObject(name, parent);
    }

    engine::LogCapture log;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace testing_support
