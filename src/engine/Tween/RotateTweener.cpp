/*
 * Turns a transform by interpolating Euler angles per axis; Capture picks the end angles once, and
 * Apply writes them back in the same world or local space.
 */
#include "engine/Tween/RotateTweener.h"

namespace engine {

RotateTweener::RotateTweener(TweenManager& manager, Component& owner, Transform& target, bool world, Vec3 to,
                             float duration, RotateMode mode)
    : Tweener(manager, owner, duration, Ease::OutQuad), _target(target), _world(world), _mode(mode), _to(to) {
    Watch(target, WatchedObject::Kind::Transform, true);
}

void RotateTweener::Capture() {
    Transform* t = _target.Get();
    if (!t) return;
    _start = _world ? t->EulerAngles() : t->LocalEulerAngles();
    // A relative tween takes this branch first, so _mode has no effect on it.
    if (Relative()) {
        _end = _start + _to;
    } else if (_mode == RotateMode::Shortest) {
        // The end may leave the 0 to 360 range: going from 350 to 10 has a difference of 20, so
        // _end is 370 and the turn never runs back through 180.
        _end = _start + Vec3{DeltaAngle(_start.x, _to.x), DeltaAngle(_start.y, _to.y), DeltaAngle(_start.z, _to.z)};
    } else {
        _end = _to;
    }
}

void RotateTweener::Apply(float e, int64_t increments) {
    Transform* t = _target.Get();
    if (!t) return;
    const Vec3 shift = (_end - _start) * static_cast<float>(increments);
    const Vec3 v = LerpUnclamped(_start + shift, _end + shift, e);
    if (_world) {
        t->SetEulerAngles(v);
    } else {
        t->SetLocalEulerAngles(v);
    }
}

}  // namespace engine
