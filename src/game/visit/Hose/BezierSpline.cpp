/*
 * Keeps a chain of cubic segments in two parallel lists, points and joint modes, which ResetAt
 * starts and AddCurveAt extends together. Edits end in EnforceMode, which moves one control point
 * to suit the joint's mode, and GetPoint picks a segment and leaves the arithmetic to Bezier.
 * ResetAt must come before AddCurveAt, which does nothing on an empty spline.
 */
#include "game/visit/Hose/BezierSpline.h"

#include <cmath>

#include "game/visit/Hose/Bezier.h"

namespace game {

using engine::Vec3;

void BezierSpline::SetLoop(bool value) {
    loop = value;
    if (!value || Points.empty() || modes.empty()) return;
    modes.back() = modes.front();
    Points.back() = Points.front();
    EnforceMode(0);
}

BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    // Adding one before dividing groups a joint with both its neighbours: points 2, 3 and 4 all
    // give joint 1.
    return modes.at((index + 1) / 3);
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const size_t joint = (index + 1) / 3;
    modes.at(joint) = mode;
    if (loop && joint == 0) modes.back() = mode;
    if (loop && joint == modes.size() - 1) modes.front() = mode;
    EnforceMode(index);
}

void BezierSpline::ResetAt(Vec3 firstPoint, BezierControlPointMode mode) {
    Points = {firstPoint};
    modes = {mode};
}

void BezierSpline::AddCurveAt(Vec3 position, float curvature) {
    const size_t n = Points.size();
    if (n == 0) return;
    const Vec3 last = Points[n - 1];
    // Three points lie between joints, so n - 4 is the joint before the last one. With a single
    // point both are the same, the normal is zero and the first control point stays on the start.
    const Vec3 prev = n >= 4 ? Points[n - 4] : last;
    Vec3 from = last - Vec3(GetNormal(last, prev) * curvature, 0);
    Vec3 to = position + Vec3(GetNormal(position, last) * curvature, 0);
    from.z = 0;
    to.z = 0;
    Points.insert(Points.end(), {from, to, position});
    modes.push_back(modes.back());
    // Index n - 1 is the old last joint, now an inner one. Unless it is Free, its new outgoing
    // control point is replaced to match the incoming one.
    EnforceMode(static_cast<int>(n) - 1);
    if (loop) {
        // In a loop the given position is overwritten by the first point, which closes the curve.
        Points.back() = Points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
}

Vec3 BezierSpline::GetPoint(float t) const {
    const int count = ControlPointCount();
    int i;
    if (t >= 1) {
        t = 1;
        i = count - 4;
    } else {
        // With 7 points there are 2 segments: t = 0.75 gives u = 1.5, so i = 1, the local t is 0.5
        // and the segment starts at point 3. An end value of 1 would give a segment past the last,
        // hence the branch above.
        const float u = engine::Clamp01(t) * static_cast<float>((count - 1) / 3);
        i = static_cast<int>(u);
        t = u - static_cast<float>(i);
        i *= 3;
    }
    if (i < 0 || i + 3 >= count) return {};
    return Bezier::GetPoint(Points[i], Points[i + 1], Points[i + 2], Points[i + 3], t);
}

void BezierSpline::EnforceMode(int index) {
    const int joint = (index + 1) / 3;
    const int jointCount = static_cast<int>(modes.size());
    if (joint < 0 || joint >= jointCount) return;
    const BezierControlPointMode mode = modes[joint];
    if (mode == BezierControlPointMode::Free || (!loop && (joint == 0 || joint == jointCount - 1))) return;
    const int count = ControlPointCount();
    const int middle = joint * 3;
    // First and last point coincide in a loop, so the neighbours skip that duplicate: with 7
    // points, -1 becomes 5 and 7 becomes 1.
    auto wrap = [count](int i) { return i < 0 ? count - 2 : (i >= count ? 1 : i); };
    const int fixed = wrap(index <= middle ? middle - 1 : middle + 1);
    const int enforced = wrap(index <= middle ? middle + 1 : middle - 1);
    // A loop too short to have both control points leaves the joint alone.
    if (fixed < 0 || enforced < 0 || middle >= count || fixed >= count || enforced >= count) return;
    const Vec3 m = Points[middle];
    Vec3 tangent = m - Points[fixed];
    if (mode == BezierControlPointMode::Aligned) tangent = tangent.Normalized() * Vec3::Distance(m, Points[enforced]);
    Points[enforced] = m + tangent;
}

engine::Vec2 BezierSpline::GetNormal(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    const float planar = d.x * d.x + d.y * d.y;
    // Points apart only in depth have no normal in the plane either.
    if (planar + d.z * d.z < 1e-10f || planar == 0) return {};
    // A difference of (3, 4) gives (-0.8, 0.6), a quarter turn counterclockwise.
    return engine::Vec2(-d.y, d.x) / std::sqrt(planar);
}

}  // namespace game
