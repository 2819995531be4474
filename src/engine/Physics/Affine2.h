#pragma once

#include <cmath>

#include "engine/Core/Affine.h"
#include "engine/Core/Vec.h"

namespace engine {

// A 2-D affine map (2x2 linear part and a translation): a world matrix seen from above, z dropped. Collider
// geometry goes through it into world or body space.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a x + b y + tx, y' = c x + d y + ty
    float tx = 0, ty = 0;

    static Affine2 FromAffine(const Affine& m) { return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.t.x, m.t.y}; }
    // A rotation by `radians` followed by a move to `position`: a body pose.
    static Affine2 Pose(Vec2 position, float radians) {
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, -sn, sn, cs, position.x, position.y};
    }

    Vec2 Point(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    // The inverse of a rigid pose (rotation and translation only).
    Affine2 InversePose() const { return {a, c, b, d, -(a * tx + c * ty), -(b * tx + d * ty)}; }
    bool NearlyEquals(const Affine2& o, float eps) const {
        return std::fabs(a - o.a) <= eps && std::fabs(b - o.b) <= eps && std::fabs(c - o.c) <= eps &&
               std::fabs(d - o.d) <= eps && std::fabs(tx - o.tx) <= eps && std::fabs(ty - o.ty) <= eps;
    }
};

}  // namespace engine
