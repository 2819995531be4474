#pragma once

#include <cstdint>

#include "engine/Core/Engine.h"

namespace engine {

// Frame time of the running engine. DeltaTime is min(unscaled frame time, 1/3 s) x TimeScale; inside FixedUpdate
// and trigger handlers it is FixedDeltaTime. Every other callback of one frame sees the same value.
struct Time {
    static float DeltaTime() { return Engine::Current().DeltaTime(); }
    static float UnscaledDeltaTime() { return Engine::Current().UnscaledDeltaTime(); }
    static float FixedDeltaTime() { return Engine::Current().FixedDeltaTime(); }
    // Scaled seconds since the engine started.
    static double GameTime() { return Engine::Current().GameTime(); }
    static double UnscaledTime() { return Engine::Current().UnscaledTime(); }
    static int64_t FrameCount() { return Engine::Current().FrameCount(); }
    static float TimeScale() { return Engine::Current().TimeScale(); }
    static void SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
};

}  // namespace engine
