/*
 * Moves a transform's local position along a random zigzag that leaves a point and returns to it.
 * The constructor fixes the number of segments, Capture draws the waypoints, and Apply only
 * interpolates between them, so equal progress gives an equal position. Apply does nothing until
 * Capture has found the target and filled the waypoints.
 */
#include "engine/Tween/ShakeTweener.h"

#include "engine/Services/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/Tween/TweenManager.h"

namespace engine {

ShakeTweener::ShakeTweener(TweenManager& manager, Component& owner, Transform& target, float duration, Vec3 strength,
                           int vibrato, float randomness, bool snapping, bool fadeOut)
    : Tweener(manager, owner, duration, Ease::Linear),
      _target(target),
      _strength(strength),
      _segments(std::max(2, static_cast<int>(std::lround(vibrato * duration)))),
      _randomness(randomness),
      _snapping(snapping),
      _fadeOut(fadeOut) {
    Watch(target, WatchedObject::Kind::Transform, true);
}

void ShakeTweener::Capture() {
    Transform* t = _target.Get();
    if (!t) return;
    const Vec3 start = t->LocalPosition();
    IRandomSource& random = Random::Effects();
    _waypoints.assign(1, start);
    float angle = random.Range(0.0f, 360.0f);
    for (int k = 1; k < _segments; ++k) {
        // With randomness 90 the turn lies between 135 and 225 degrees.
        if (k > 1) angle += 180 + random.Range(-_randomness / 2, _randomness / 2);
        const float scale = _fadeOut ? static_cast<float>(_segments - k) / _segments : 1.0f;
        const float rad = angle * Deg2Rad;
        _waypoints.push_back(start + Vec3{std::cos(rad) * _strength.x, std::sin(rad) * _strength.y, 0} * scale);
    }
    _waypoints.push_back(start);
}

void ShakeTweener::Apply(float e, int64_t /*increments*/) {
    Transform* t = _target.Get();
    if (!t || _waypoints.size() < 2) return;
    const float s = std::clamp(e, 0.0f, 1.0f) * _segments;
    // At e = 1 with 5 segments, s is 5; the cap holds segment at 4, so segment + 1 stays within
    // the six waypoints.
    const int segment = std::min(static_cast<int>(s), _segments - 1);
    Vec3 p = LerpUnclamped(_waypoints[segment], _waypoints[segment + 1], s - segment);
    if (_snapping) p = Vec3{std::round(p.x), std::round(p.y), std::round(p.z)};
    t->SetLocalPosition(p);
}

}  // namespace engine
