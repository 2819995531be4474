/*
 * Builds the pulse as one tween sequence; the short form passes the default beat to the long one.
 * The loop has no end of its own, so the return to scale one hangs on the kill callback.
 */
#include "game/stations/tools/ToolPulse.h"

#include "engine/Core/WeakRef.h"
#include "engine/Tween/Tween.h"

namespace game {

namespace {

constexpr float kBeat = 0.2f;

}  // namespace

engine::Sequence ToolPulse(engine::Component& owner, engine::Transform& target, engine::Vec3 size, float pauseBefore,
                           float pauseAfter, float settle) {
    return ToolPulse(owner, target, size, kBeat, pauseBefore, pauseAfter, settle);
}

engine::Sequence ToolPulse(engine::Component& owner, engine::Transform& target, engine::Vec3 size, float beat,
                           float pauseBefore, float pauseAfter, float settle) {
    using engine::Tween;
    engine::Sequence pulse = engine::Sequence::Create(owner);
    if (pauseBefore > 0) pulse.AppendInterval(pauseBefore);
    // With pauses of 0.5 s and 1.5 s and the 0.2 s beat, one loop lasts 0.5 + 4 x 0.2 + 1.5 = 2.8
    // s.
    pulse.Append(Tween::Scale(owner, target, size, beat))
        .Append(Tween::Scale(owner, target, 1.0f, beat))
        .Append(Tween::Scale(owner, target, size, beat))
        .Append(Tween::Scale(owner, target, 1.0f, beat));
    if (pauseAfter > 0) pulse.AppendInterval(pauseAfter);
    // The kill may come when the owner or the target is already gone, so the callback holds weak
    // references and starts the settling tween only while both exist.
    engine::WeakRef<engine::Component> ownerRef(owner);
    engine::WeakRef<engine::Transform> targetRef(target);
    return pulse.SetLoops(-1, engine::LoopType::Restart).OnKill([ownerRef, targetRef, settle] {
        engine::Component* o = ownerRef.Get();
        engine::Transform* t = targetRef.Get();
        if (o && t) Tween::Scale(*o, *t, 1.0f, settle);
    });
}

}  // namespace game
