#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Tween/TweenTarget.h"
#include "engine/Tween/Tweener.h"

namespace engine {

// A position shake (local position) along N = max(2, round(vibrato x duration)) equal segments through random
// waypoints around the start, back to the start at the end. Waypoint k (1 .. N-1) lies at
// start + dir_k x strength x ((N - k) / N with fade-out, else 1); dir_1 is a random direction in the xy plane and
// each next one turns by 180 degrees plus a uniform angle in [-randomness/2, randomness/2]. The waypoints are
// drawn from the effects random stream when the shake starts. Default ease: Linear.
class ShakeTweener final : public Tweener {
public:
    ShakeTweener(TweenManager& manager, Component& owner, Transform& target, float duration, Vec3 strength, int vibrato,
                 float randomness, bool snapping, bool fadeOut);

protected:
    void Capture() override;
    void Apply(float e, int64_t increments) override;

private:
    TweenTarget<Transform> _target;
    Vec3 _strength;
    int _segments;
    float _randomness;
    bool _snapping;
    bool _fadeOut;
    std::vector<Vec3> _waypoints;  // N + 1 points, the start at both ends
};

}  // namespace engine
