/*
 * Turns points into cubic Bezier curves and samples them by distance through a table of cumulative
 * lengths. With two or more points, Length and Sample first call Refresh, which compares the
 * current world points with the cached ones and calls Rebuild when they differ. The tables are
 * mutable caches, so these const methods write to them.
 */
#include "engine/Core/SplinePath.h"

#include <algorithm>

#include "engine/Core/GameObject.h"

namespace engine {

// The index must lie within Points. A single point is both first and last: the start binding is
// tried first, then the end binding.
Vec3 SplinePath::WorldPoint(int index) const {
    const int last = static_cast<int>(Points.size()) - 1;
    if (index == 0) {
        if (Transform* t = _start.Get()) return t->Position();
    }
    if (index == last) {
        if (Transform* t = _end.Get()) return t->Position();
    }
    return GetTransform().TransformPoint(Points[index]);
}

void SplinePath::Refresh() const {
    std::vector<Vec3> world;
    world.reserve(Points.size());
    for (int i = 0; i < static_cast<int>(Points.size()); ++i) world.push_back(WorldPoint(i));
    if (world != _world || _lengths.empty()) Rebuild(world);
}

void SplinePath::Rebuild(const std::vector<Vec3>& world) const {
    _world = world;
    _segments.clear();
    // Entry k is the length after k steps, so three points give 1 + 2 * 24 = 49 entries.
    _lengths.assign(1, 0.0f);
    const int n = static_cast<int>(world.size());
    // Neighbours are clamped at the ends, so an end tangent follows its only chord. If both
    // neighbours coincide the tangent is zero and the handle falls onto its point.
    auto tangent = [&](int i) {
        Vec3 a = world[std::max(i - 1, 0)];
        Vec3 b = world[std::min(i + 1, n - 1)];
        return (b - a).Normalized();
    };
    for (int i = 0; i + 1 < n; ++i) {
        float handle = Vec3::Distance(world[i], world[i + 1]) / 3.0f;
        _segments.push_back(
            {world[i], world[i] + tangent(i) * handle, world[i + 1] - tangent(i + 1) * handle, world[i + 1]});
        Vec3 previous = world[i];
        for (int step = 1; step <= kStepsPerSegment; ++step) {
            Vec3 next = Bezier(_segments.back(), static_cast<float>(step) / kStepsPerSegment);
            _lengths.push_back(_lengths.back() + Vec3::Distance(previous, next));
            previous = next;
        }
    }
}

Vec3 SplinePath::Bezier(const Segment& s, float u) {
    float v = 1 - u;
    return s.p0 * (v * v * v) + s.p1 * (3 * v * v * u) + s.p2 * (3 * v * u * u) + s.p3 * (u * u * u);
}

float SplinePath::Length() const {
    if (Points.size() < 2) return 0;
    Refresh();
    return _lengths.back();
}

Vec3 SplinePath::Sample(float t) const {
    if (Points.empty()) return GetTransform().Position();
    if (Points.size() == 1) return WorldPoint(0);
    Refresh();
    t = Clamp01(t);
    const float total = _lengths.back();
    // All points coincide, so there is no length to divide up.
    if (total <= 0) return _world.front();
    if (t >= 1) return _world.back();
    const float target = t * total;
    // The first step whose cumulative length reaches the target, then the fraction within that step.
    size_t j = std::lower_bound(_lengths.begin(), _lengths.end(), target) - _lengths.begin();
    // A target of 0 finds entry 0; at least 1 is needed for j - 1 to exist.
    j = std::clamp<size_t>(j, 1, _lengths.size() - 1);
    float span = _lengths[j] - _lengths[j - 1];
    float within = span > 0 ? (target - _lengths[j - 1]) / span : 0;
    float stepIndex = static_cast<float>(j - 1) + within;
    // Step 30.5 falls in segment 1 at u = 30.5 / 24 - 1, about 0.27. The cap keeps the very last
    // step in the last segment, at u = 1.
    int segment = std::min(static_cast<int>(stepIndex / kStepsPerSegment), static_cast<int>(_segments.size()) - 1);
    float u = stepIndex / kStepsPerSegment - static_cast<float>(segment);
    return Bezier(_segments[segment], std::clamp(u, 0.0f, 1.0f));
}

}  // namespace engine
