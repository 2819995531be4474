/*
 * Builds, blends and applies rotations, and converts them to and from Euler angles in degrees.
 * ToEuler reads its angles from the matrix of the same Y * X * Z product that FromEuler builds, so
 * the two must change together. Slerp hands nearly equal inputs to Nlerp.
 */
#include "engine/Core/Quat.h"

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    // A quaternion stores the half angle: 90 degrees about Y gives roughly (0, 0.707, 0, 0.707).
    float half = degrees * Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::FromEuler(Vec3 d) {
    Quat qx = AngleAxis(d.x, {1, 0, 0});
    Quat qy = AngleAxis(d.y, {0, 1, 0});
    Quat qz = AngleAxis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

Quat Quat::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to divide by, so there is no usable direction.
    if (l < 1e-12f) return Identity();
    return {x / l, y / l, z / l, w / l};
}

Quat Quat::Nlerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; negating b when the dot product is negative takes the
    // shorter arc.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float cosTheta = Dot(a, b);
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Near zero angle the divisions by sin(theta) below lose precision, and a lerp is practically
    // the same.
    if (cosTheta > 0.9995f) return Nlerp(a, b, t);
    float theta = std::acos(cosTheta);
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return Quat{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}.Normalized();
}

Vec3 Quat::Rotate(Vec3 v) const {
    // v' = v + 2w(q x v) + 2(q x (q x v))
    Vec3 q{x, y, z};
    Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
}

Vec3 Quat::ToEuler() const {
    // Rotation matrix R = Ry * Rx * Rz; read the angles back from its entries.
    float m02 = 2 * (x * z + w * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m12 = 2 * (y * z - w * x);
    float m22 = 1 - 2 * (x * x + y * y);
    float ex, ey, ez;
    // Rounding can push the entry just past 1, where asin would return NaN.
    float s = std::clamp(-m12, -1.0f, 1.0f);
    ex = std::asin(s);
    if (std::fabs(s) < 0.9999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // With X at about 90 degrees up or down, Y and Z turn about the same axis and only their
        // combination can be recovered. Z is set to 0 and Y takes it all: (90, 30, 10) reads back
        // as about (90, 20, 0).
        float m00 = 1 - 2 * (y * y + z * z);
        float m20 = 2 * (x * z - w * y);
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {NormalizeAngle(ex * Rad2Deg), NormalizeAngle(ey * Rad2Deg), NormalizeAngle(ez * Rad2Deg)};
}

}  // namespace engine
