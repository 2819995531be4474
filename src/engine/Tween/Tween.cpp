/*
 * Builds a tweener of the matching type, hands its ownership to the TweenManager of the owner's
 * engine, and returns a handle that carries only the id Add gave it. Position and scale calls go
 * through Vector and rotations through Rotation, while the rest construct their tweener directly.
 * Add registers the tween at once, so it plays even if the caller drops the handle. KillTweensOf
 * works the other way round, finding tweens by their target.
 */
#include "engine/Tween/Tween.h"

#include <utility>

#include "engine/Tween/CallTweener.h"
#include "engine/Tween/FloatTweener.h"
#include "engine/Tween/JumpTweener.h"
#include "engine/Tween/RotateTweener.h"
#include "engine/Tween/ShakeTweener.h"
#include "engine/Tween/VectorTweener.h"

namespace engine {

namespace {

using Property = VectorTweener::Property;

// `axes` is a mask of the components to drive, and `property` selects position, local position or
// local scale. The manager is fetched first because both the tweener's constructor and Add need
// it.
TweenHandle Vector(Component& owner, Transform& target, Property property, uint8_t axes, Vec3 to, float duration) {
    TweenManager& manager = owner.GetEngine().Get<TweenManager>();
    return TweenHandle(
        manager.Add(std::make_unique<VectorTweener>(manager, owner, target, property, axes, to, duration)));
}

TweenHandle Rotation(Component& owner, Transform& target, bool world, Vec3 to, float duration, RotateMode mode) {
    TweenManager& manager = owner.GetEngine().Get<TweenManager>();
    return TweenHandle(manager.Add(std::make_unique<RotateTweener>(manager, owner, target, world, to, duration, mode)));
}

}  // namespace

TweenHandle Tween::Move(Component& owner, Transform& target, Vec3 to, float duration) {
    return Vector(owner, target, Property::Position, VectorTweener::kAllAxes, to, duration);
}

// The zeros only fill the vector: the mask leaves y and z alone, so a MoveX and a MoveY on one
// transform can run side by side.
TweenHandle Tween::MoveX(Component& owner, Transform& target, float to, float duration) {
    return Vector(owner, target, Property::Position, VectorTweener::kAxisX, {to, 0, 0}, duration);
}

TweenHandle Tween::MoveY(Component& owner, Transform& target, float to, float duration) {
    return Vector(owner, target, Property::Position, VectorTweener::kAxisY, {0, to, 0}, duration);
}

TweenHandle Tween::MoveZ(Component& owner, Transform& target, float to, float duration) {
    return Vector(owner, target, Property::Position, VectorTweener::kAxisZ, {0, 0, to}, duration);
}

TweenHandle Tween::LocalMove(Component& owner, Transform& target, Vec3 to, float duration) {
    return Vector(owner, target, Property::LocalPosition, VectorTweener::kAllAxes, to, duration);
}

TweenHandle Tween::LocalMoveX(Component& owner, Transform& target, float to, float duration) {
    return Vector(owner, target, Property::LocalPosition, VectorTweener::kAxisX, {to, 0, 0}, duration);
}

TweenHandle Tween::LocalMoveY(Component& owner, Transform& target, float to, float duration) {
    return Vector(owner, target, Property::LocalPosition, VectorTweener::kAxisY, {0, to, 0}, duration);
}

TweenHandle Tween::LocalMoveZ(Component& owner, Transform& target, float to, float duration) {
    return Vector(owner, target, Property::LocalPosition, VectorTweener::kAxisZ, {0, 0, to}, duration);
}

TweenHandle Tween::Scale(Component& owner, Transform& target, Vec3 to, float duration) {
    return Vector(owner, target, Property::LocalScale, VectorTweener::kAllAxes, to, duration);
}

// Delegates to the vector form, so 2 becomes {2, 2, 2} and unequal axes end equal.
TweenHandle Tween::Scale(Component& owner, Transform& target, float to, float duration) {
    return Scale(owner, target, Vec3{to, to, to}, duration);
}

// The `true` selects world angles; LocalRotate passes false.
TweenHandle Tween::Rotate(Component& owner, Transform& target, Vec3 to, float duration, RotateMode mode) {
    return Rotation(owner, target, true, to, duration, mode);
}

TweenHandle Tween::LocalRotate(Component& owner, Transform& target, Vec3 to, float duration, RotateMode mode) {
    return Rotation(owner, target, false, to, duration, mode);
}

// Only the owner is watched, so whatever the getter and setter refer to must live until the owner
// is destroyed or the tween ends.
TweenHandle Tween::Float(Component& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                         float duration) {
    TweenManager& manager = Manager(owner);
    return TweenHandle(manager.Add(
        std::make_unique<FloatTweener>(manager, owner, std::move(getter), std::move(setter), to, duration)));
}

TweenHandle Tween::Jump(Component& owner, Transform& target, Vec3 worldTo, float power, int count, float duration,
                        bool snapping) {
    TweenManager& manager = Manager(owner);
    return TweenHandle(
        manager.Add(std::make_unique<JumpTweener>(manager, owner, target, worldTo, power, count, duration, snapping)));
}

TweenHandle Tween::ShakePosition(Component& owner, Transform& target, float duration, float strength, int vibrato,
                                 float randomness, bool snapping, bool fadeOut) {
    return ShakePosition(owner, target, duration, Vec3{strength, strength, strength}, vibrato, randomness, snapping,
                         fadeOut);
}

TweenHandle Tween::ShakePosition(Component& owner, Transform& target, float duration, Vec3 strength, int vibrato,
                                 float randomness, bool snapping, bool fadeOut) {
    TweenManager& manager = Manager(owner);
    return TweenHandle(manager.Add(std::make_unique<ShakeTweener>(manager, owner, target, duration, strength, vibrato,
                                                                  randomness, snapping, fadeOut)));
}

// The wait is the tween's own duration, not a SetDelay. If the owner is destroyed first, `fn` is
// never called.
TweenHandle Tween::DelayedCall(Component& owner, float delay, std::function<void()> fn) {
    TweenManager& manager = Manager(owner);
    return TweenHandle(manager.Add(std::make_unique<CallTweener>(manager, owner, delay, std::move(fn))));
}

// Find may return null, and without a manager there is nothing to kill. Nested tweens are passed
// over because TakeForNesting moved them out of the manager's roots, leaving a null entry.
int Tween::KillTweensOf(const Object& target) {
    TweenManager* manager = target.GetEngine().Find<TweenManager>();
    return manager ? manager->KillTweensOf(target) : 0;
}

}  // namespace engine
