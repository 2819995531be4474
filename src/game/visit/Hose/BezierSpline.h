#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Vec.h"
#include "game/visit/Hose/BezierControlPointMode.h"

namespace game {

// A chain of cubic Bezier segments: 3n + 1 control points for n segments. Joint k is point 3k, with its control
// points 3k - 1 and 3k + 1, and one mode per joint ties those two. Points are world positions as stored: the
// object's own transform does not enter. In a loop the last joint is the first.
class BezierSpline : public engine::Component {
public:
    std::vector<engine::Vec3> Points;

    bool Loop() const { return loop; }
    // Switching the loop on makes the last joint the first, with its mode.
    void SetLoop(bool value);
    int ControlPointCount() const { return static_cast<int>(Points.size()); }
    // The mode of the joint that point `index` belongs to.
    BezierControlPointMode GetControlPointMode(int index) const;
    // Sets the mode of that joint (both ends of a loop together) and enforces it from `index`'s side.
    void SetControlPointMode(int index, BezierControlPointMode mode);

    // One point and one joint.
    void ResetAt(engine::Vec3 firstPoint, BezierControlPointMode mode);
    // A segment from the last point to `position`, its control points pushed sideways by `curvature` along the
    // normals of the two chords (z 0); the new joint takes the previous joint's mode.
    void AddCurveAt(engine::Vec3 position, float curvature);
    // The point at t over the whole spline (0 its first point, 1 its last). With fewer than four points, zero.
    engine::Vec3 GetPoint(float t) const;
    // Places the control point across the joint of `index` from the one on `index`'s side: mirrored, or (Aligned)
    // on the same line at its present distance. Free joints, and the ends of an open spline, are left alone.
    void EnforceMode(int index);
    // The unit normal (-d.y, d.x) of d = a - b in the plane, or zero when a and b (nearly) coincide or differ in
    // depth only.
    static engine::Vec2 GetNormal(engine::Vec3 a, engine::Vec3 b);

private:
    bool loop = false;
    std::vector<BezierControlPointMode> modes;
};

}  // namespace game
