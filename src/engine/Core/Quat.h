#pragma once

#include "engine/Core/Vec.h"

namespace engine {

// Unit quaternion. Euler angles compose Z first, then X, then Y (q = qy * qx * qz), in degrees.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat FromEuler(Vec3 degrees);
    static Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3{x, y, z}); }
    // Normalised lerp along the shorter arc.
    static Quat Nlerp(Quat a, Quat b, float t);
    static Quat Slerp(Quat a, Quat b, float t);
    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Each component in [0, 360).
    Vec3 ToEuler() const;
    Quat Normalized() const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(Vec3 v) const;

    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const { return Rotate(v); }
    bool operator==(const Quat&) const = default;
};

}  // namespace engine
