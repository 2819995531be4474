/*
 * Animates one vector property of a transform: Capture fixes start and end once, then Apply
 * interpolates between them and writes the chosen axes. Read and Write both switch on _property,
 * so a new property needs a case in each. The target is looked up again in Capture and Apply,
 * which do nothing when it is gone.
 */
#include "engine/Tween/VectorTweener.h"

namespace engine {

VectorTweener::VectorTweener(TweenManager& manager, Component& owner, Transform& target, Property property,
                             uint8_t axes, Vec3 to, float duration)
    : Tweener(manager, owner, duration, Ease::OutQuad), _target(target), _property(property), _axes(axes), _to(to) {
    Watch(target, WatchedObject::Kind::Transform, true);
}

Vec3 VectorTweener::Read(const Transform& t) const {
    switch (_property) {
        case Property::Position:
            return t.Position();
        case Property::LocalPosition:
            return t.LocalPosition();
        case Property::LocalScale:
            return t.LocalScale();
    }
    return {};
}

void VectorTweener::Write(Transform& t, Vec3 value) const {
    switch (_property) {
        case Property::Position:
            t.SetPosition(value);
            break;
        case Property::LocalPosition:
            t.SetLocalPosition(value);
            break;
        case Property::LocalScale:
            t.SetLocalScale(value);
            break;
    }
}

void VectorTweener::Capture() {
    Transform* t = _target.Get();
    if (!t) return;
    _start = Read(*t);
    // With a start of 3 and _to of 2, a relative tween ends at 5, an absolute one at 2.
    _end = Relative() ? _start + _to : _to;
}

void VectorTweener::Apply(float e, int64_t increments) {
    Transform* t = _target.Get();
    if (!t) return;
    // Each increment shifts the whole range by its own length: 0 to 10 with 2 increments runs from
    // 20 to 30.
    const Vec3 shift = (_end - _start) * static_cast<float>(increments);
    const Vec3 v = LerpUnclamped(_start + shift, _end + shift, e);
    if (_axes == kAllAxes) {
        Write(*t, v);
        return;
    }
    Vec3 current = Read(*t);
    if (_axes & kAxisX) current.x = v.x;
    if (_axes & kAxisY) current.y = v.y;
    if (_axes & kAxisZ) current.z = v.z;
    Write(*t, current);
}

}  // namespace engine
