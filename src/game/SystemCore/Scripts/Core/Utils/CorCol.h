#pragma once

#include <functional>

#include "engine/Routine/Routine.h"

namespace game {

// Per-frame timed routines that a component starts on its own object. Each advances once per frame by the frame's
// scaled time and ends silently, without its completion, when the active scene's name changes.
class CorCol {
public:
    // Calls `action` one frame after the accumulated frame time reaches `delay` (a delay of 0 or less: next frame).
    static engine::Routine DelayAction(float delay, std::function<void()> action);
    // Reports min + clamp(t, 0, 1) * (max - min) each frame while t rises to 1 over `duration`, then calls
    // onComplete one frame later. The last value reported is `max`.
    static engine::Routine LerpValue(float duration, std::function<void(float)> valueUpdate, float min, float max,
                                     std::function<void()> onComplete);
    // Like LerpValue but reports t itself, unclamped: a long last frame reports more than 1.
    static engine::Routine LerpValue01(float duration, std::function<void(float)> valueUpdate,
                                       std::function<void()> onComplete);
    // Reports t += frame time / timeTo1 every frame and never ends by itself.
    static engine::Routine IncrementValue(float timeTo1, std::function<void(float)> valueUpdate,
                                          std::function<void()> onComplete);
};

}  // namespace game
