#pragma once

#include <cstdint>
#include <random>

#include "engine/Services/IRandomSource.h"

namespace engine {

// A reproducible source: the same seed gives the same sequence on every machine (64-bit Mersenne Twister with
// our own mapping to ranges, so no library distribution decides the values).
class SeededRandom : public IRandomSource {
public:
    explicit SeededRandom(uint64_t seed) : _seed(seed), _engine(seed) {}

    int Range(int a, int b) override;
    float Range(float a, float b) override;
    float Value() override;
    Quat Rotation() override;
    uint64_t Seed() const { return _seed; }

private:
    // Uniform in [0, span), without modulo bias.
    uint64_t Below(uint64_t span);
    // Uniform in [0, 1] on a grid of 2^24 steps, so 1 itself can come up.
    float Unit();
    // Uniform in [0, 1).
    double HalfOpen();

    uint64_t _seed;
    std::mt19937_64 _engine;
};

}  // namespace engine
