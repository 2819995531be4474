#pragma once

#include "engine/Core/Vec.h"

namespace game {

// Points and first derivatives of quadratic (three points) and cubic (four points) Bezier curves; t is clamped to
// 0..1, and a curve gives its first point exactly at 0 and its last at 1.
class Bezier {
public:
    Bezier() = delete;

    static engine::Vec3 GetPoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);
    static engine::Vec3 GetFirstDerivative(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);
    static engine::Vec3 GetPoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);
    static engine::Vec3 GetFirstDerivative(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);
};

}  // namespace game
