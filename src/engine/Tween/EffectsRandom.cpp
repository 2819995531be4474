#include "engine/Tween/EffectsRandom.h"

namespace engine {

uint64_t EffectsRandom::Next() {
    uint64_t z = (_state += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

float EffectsRandom::Value() {
    // The top 24 bits fill a float's mantissa exactly.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace engine
