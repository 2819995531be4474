/*
 * Builds, composes and inverts affine maps that act on column vectors: the 3x3 part is applied
 * first, then the translation is added. In a * b, therefore, b acts on a point before a does.
 */
#include "engine/Core/Affine.h"

namespace engine {

// Expects a unit quaternion, as its length is not normalised here. Scale multiplies the columns,
// so it acts along the object's own axes before the rotation.
Affine Affine::TRS(Vec3 position, Quat q, Vec3 scale) {
    Affine a;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    float r[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                     {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                     {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
    for (int i = 0; i < 3; ++i) {
        a.m[i][0] = r[i][0] * scale.x;
        a.m[i][1] = r[i][1] * scale.y;
        a.m[i][2] = r[i][2] * scale.z;
    }
    a.t = position;
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        }
    }
    // The other map's translation passes through this map's linear part before this translation is
    // added.
    r.t = Point(o.t);
    return r;
}

Affine Affine::Inverse() const {
    float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Affine r;
    if (std::fabs(det) < 1e-12f) {
        // Degenerate scale: invert column by column where a column has length, so no NaN escapes.
        for (int j = 0; j < 3; ++j) {
            // Dividing a column by its squared length gives the inverse row. Unrotated scale (2,
            // 0, 1): column 0 is (2, 0, 0), len2 is 4, row 0 becomes (0.5, 0, 0); row 1 stays
            // zero.
            float len2 = m[0][j] * m[0][j] + m[1][j] * m[1][j] + m[2][j] * m[2][j];
            for (int i = 0; i < 3; ++i) r.m[j][i] = len2 > 1e-12f ? m[i][j] / len2 : 0;
        }
    } else {
        float inv = 1.0f / det;
        r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
        r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
        r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
        r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
        r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
        r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
        r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
        r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
        r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    }
    // Undoes p' = Mp + t, so r.m must be complete before Vector uses it.
    r.t = -r.Vector(t);
    return r;
}

}  // namespace engine
