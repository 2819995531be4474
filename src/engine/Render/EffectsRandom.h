#pragma once

#include <cstdint>

#include "engine/Core/Engine.h"

namespace engine {

// The random stream of visual effects (particles, shakes), kept apart from gameplay random so that effects never
// consume scripted gameplay draws. Deterministic: the same seed gives the same sequence.
class EffectsRandom : public EngineModule {
public:
    explicit EffectsRandom(Engine&) { Seed(0x5EEDu); }
    static EffectsRandom& Of(Engine& engine) { return engine.Get<EffectsRandom>(); }

    void Seed(uint64_t seed);
    // Uniform in [0, 1].
    float Value();
    // Uniform in [a, b], both ends included.
    float Range(float a, float b) { return a + (b - a) * Value(); }

private:
    uint64_t Next();
    uint64_t _state = 0;
};

}  // namespace engine
