#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"

namespace engine {

// A smooth path through authored points: one cubic Bezier segment between each pair of neighbours, its handles
// along the neighbours' chord (a third of the segment long), so the path passes through every point and never
// doubles back on a straight run. Sampling is by arc length: t = 0.5 is halfway along the path whatever the
// spacing of the points. The first and last points can follow transforms live; the path is rebuilt whenever a
// point, this object or a followed transform has moved.
class SplinePath : public Component {
public:
    // Scene values
    std::vector<Vec3> Points;  // in this object's local space

    // The first or last point follows `target`'s world position (null: back to the authored point).
    void BindStart(Transform* target) { _start = WeakRef<Transform>(target); }
    void BindEnd(Transform* target) { _end = WeakRef<Transform>(target); }

    // The world position at normalised arc length t, clamped to [0, 1]. With no points, this object's position.
    Vec3 Sample(float t) const;
    // World length of the path.
    float Length() const;
    // Point i in world space, binding applied.
    Vec3 WorldPoint(int index) const;

private:
    static constexpr int kStepsPerSegment = 24;
    struct Segment {
        Vec3 p0, p1, p2, p3;
    };
    void Refresh() const;
    void Rebuild(const std::vector<Vec3>& world) const;
    static Vec3 Bezier(const Segment& s, float u);

    WeakRef<Transform> _start;
    WeakRef<Transform> _end;
    mutable std::vector<Vec3> _world;  // the world points the tables were built from
    mutable std::vector<Segment> _segments;
    mutable std::vector<float> _lengths;  // cumulative length at each step, kStepsPerSegment per segment
};

}  // namespace engine
