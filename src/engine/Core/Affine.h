#pragma once

#include "engine/Core/Quat.h"

namespace engine {

// A 3x4 affine map: a 3x3 linear part (rotation and scale) and a translation.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    static Affine TRS(Vec3 position, Quat rotation, Vec3 scale);
    Affine operator*(const Affine& o) const;
    Vec3 Point(Vec3 p) const { return Vector(p) + t; }
    Vec3 Vector(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // The inverse; a singular linear part inverts only the axes that carry scale.
    Affine Inverse() const;
};

}  // namespace engine
