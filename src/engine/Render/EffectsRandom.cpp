#include "engine/Render/EffectsRandom.h"

namespace engine {

void EffectsRandom::Seed(uint64_t seed) { _state = seed; }

// splitmix64: small, fast and well distributed, which is all effects need.
uint64_t EffectsRandom::Next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float EffectsRandom::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }

}  // namespace engine
