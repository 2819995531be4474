/*
 * Moves a transform along a straight line and adds a parabolic lift in y, computing each position
 * from the captured ends rather than from the previous one.
 */
#include "engine/Tween/JumpTweener.h"

#include <cmath>

namespace engine {

JumpTweener::JumpTweener(TweenManager& manager, Component& owner, Transform& target, Vec3 to, float power, int count,
                         float duration, bool snapping)
    : Tweener(manager, owner, duration, Ease::OutQuad),
      _target(target),
      _to(to),
      _power(power),
      _count(count),
      _snapping(snapping) {
    Watch(target, WatchedObject::Kind::Transform, true);
}

void JumpTweener::Capture() {
    Transform* t = _target.Get();
    if (!t) return;
    _start = t->Position();
    _end = Relative() ? _start + _to : _to;
}

void JumpTweener::Apply(float e, int64_t increments) {
    Transform* t = _target.Get();
    if (!t) return;
    const Vec3 shift = (_end - _start) * static_cast<float>(increments);
    Vec3 p = LerpUnclamped(_start + shift, _end + shift, e);
    const float arcs = e * static_cast<float>(_count);
    // With _count 2, e = 0.25 gives f = 0.5 and s = 0, so the lift is the full _power; e = 0.5
    // gives f = 0 and s = -1, so the lift is 0.
    const float f = e == 1.0f ? 1.0f : arcs - std::floor(arcs);
    const float s = 2 * f - 1;
    p.y += _power * (1 - s * s);
    if (_snapping) p = Vec3{std::round(p.x), std::round(p.y), std::round(p.z)};
    t->SetPosition(p);
}

}  // namespace engine
