#include "game/SystemCore/Scripts/Core/Utils/CorCol.h"

#include <algorithm>
#include <string>

#include "engine/Core/Engine.h"

namespace game {

namespace {

std::string SceneName() { return engine::Engine::Current().ActiveSceneName(); }

// The share of `duration` one frame covers; a duration of 0 or less fills it at once.
float Advance(float duration) {
    float dt = engine::Engine::Current().DeltaTime();
    return duration > 0 ? dt / duration : 1.0f;
}

// The shared ramp: t rises by frame time / duration each frame and is reported (when a report is given); the
// first step that begins with t at 1 or more completes instead. The scene test follows the report.
engine::Routine Ramp(float duration, std::function<void(float)> report, std::function<void()> onComplete) {
    std::string scene = SceneName();
    float t = 0;
    while (true) {
        if (t >= 1) {
            if (onComplete) onComplete();
            co_return;
        }
        t += Advance(duration);
        if (report) report(t);
        if (SceneName() != scene) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace

engine::Routine CorCol::DelayAction(float delay, std::function<void()> action) {
    return Ramp(delay, nullptr, std::move(action));
}

engine::Routine CorCol::LerpValue(float duration, std::function<void(float)> valueUpdate, float min, float max,
                                  std::function<void()> onComplete) {
    auto report = [valueUpdate = std::move(valueUpdate), min, max](float t) {
        valueUpdate(min + std::clamp(t, 0.0f, 1.0f) * (max - min));
    };
    return Ramp(duration, std::move(report), std::move(onComplete));
}

engine::Routine CorCol::LerpValue01(float duration, std::function<void(float)> valueUpdate,
                                    std::function<void()> onComplete) {
    return Ramp(duration, std::move(valueUpdate), std::move(onComplete));
}

engine::Routine CorCol::IncrementValue(float timeTo1, std::function<void(float)> valueUpdate,
                                       std::function<void()> /*onComplete*/) {
    std::string scene = SceneName();
    float t = 0;
    while (true) {
        t += Advance(timeTo1);
        valueUpdate(t);
        if (SceneName() != scene) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace game
