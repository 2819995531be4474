#pragma once

#include <cstdint>

namespace engine {

// The effects random stream: shakes draw from it, so visual jitter never consumes the gameplay source's draws.
// Deterministic for a given seed (SplitMix64).
class EffectsRandom {
public:
    static constexpr uint64_t kDefaultSeed = 0x5eed'e77e'c75u;

    explicit EffectsRandom(uint64_t seed = kDefaultSeed) : _state(seed) {}
    void Seed(uint64_t seed) { _state = seed; }

    // Uniform in [0, 1).
    float Value();
    // Uniform in [a, b).
    float Range(float a, float b) { return a + (b - a) * Value(); }

private:
    uint64_t Next();
    uint64_t _state;
};

}  // namespace engine
