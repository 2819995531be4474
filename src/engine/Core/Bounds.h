#pragma once

#include <algorithm>

#include "engine/Core/Vec.h"

namespace engine {

// An axis-aligned box in world units, given by its centre and half-size.
struct Bounds {
    Vec3 Center;
    Vec3 Extents;

    constexpr Vec3 Min() const { return Center - Extents; }
    constexpr Vec3 Max() const { return Center + Extents; }
    constexpr Vec3 Size() const { return Extents * 2; }

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    // Grows the box to hold `p`.
    void Encapsulate(Vec3 p) {
        Vec3 lo = Min(), hi = Max();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        *this = FromMinMax(lo, hi);
    }
};

}  // namespace engine
