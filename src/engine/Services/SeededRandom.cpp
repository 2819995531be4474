/*
 * Maps raw 64-bit engine output to ranges, floats and rotations. Integer and float draws go
 * through Below, rotations through HalfOpen, and all advance the same engine, so the order and
 * kind of calls decide the later results.
 */
#include "engine/Services/SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

uint64_t SeededRandom::Below(uint64_t span) {
    // The largest multiple of span that fits; draws from there up are repeated, as they would
    // favour small remainders. For span 10 the top six values are rejected. Span must not be zero.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t draw;
    do {
        draw = _engine();
    } while (draw >= limit);
    return draw % span;
}

int SeededRandom::Range(int a, int b) {
    if (b <= a) return a;
    // Widened first because b - a can overflow int: the full int range gives 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(Below(span)));
}

float SeededRandom::Unit() {
    constexpr uint64_t steps = (uint64_t(1) << 24) - 1;
    return static_cast<float>(Below(steps + 1)) / static_cast<float>(steps);
}

double SeededRandom::HalfOpen() {
    // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

float SeededRandom::Range(float a, float b) {
    float v = a + (b - a) * Unit();
    // Rounding must not step outside the ends.
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

float SeededRandom::Value() {
    return Unit();
}

Quat SeededRandom::Rotation() {
    // Shoemake's method: three uniforms give a uniformly distributed unit quaternion.
    double u1 = HalfOpen(), u2 = HalfOpen(), u3 = HalfOpen();
    double r1 = std::sqrt(1 - u1), r2 = std::sqrt(u1);
    constexpr double twoPi = 6.283185307179586;
    Quat q{static_cast<float>(r1 * std::sin(twoPi * u2)), static_cast<float>(r1 * std::cos(twoPi * u2)),
           static_cast<float>(r2 * std::sin(twoPi * u3)), static_cast<float>(r2 * std::cos(twoPi * u3))};
    return q.Normalized();
}

}  // namespace engine
