#pragma once

#include <functional>
#include <memory>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Tween/AlphaTweener.h"
#include "engine/Tween/ColorTweener.h"
#include "engine/Tween/TweenHandle.h"
#include "engine/Tween/TweenManager.h"

namespace engine {

// Creates tweens. Every call takes the owner component first; the tween records its owner and targets, plays by
// itself from the next tween phase, and returns a weak handle.
//
// Timing: a tween created before the tween phase first advances in that frame's phase with the full frame time;
// one created during the phase (in a tween callback) first advances in the next frame. Start values are captured
// at the first advance (after the delay), never at creation; in a sequence, when its playhead first reaches the
// tween. A zero-duration tween completes at its first advance, with its end values. Tweens advance in creation
// order, so of several writing one property the later-created one writes last. Unless an ease is set, a tween
// eases OutQuad (shakes and delayed calls: Linear).
//
// Lifetime: a tween keeps running while its objects are inactive. It is suspended while its owner or a target is
// pending destroy and dies silently (no callback at all) when one is destroyed. Float tweens and delayed calls
// are bound to their owner only.
class Tween final {
public:
    Tween() = delete;

    // World position; the axis forms write only their axis.
    static TweenHandle Move(Component& owner, Transform& target, Vec3 to, float duration);
    static TweenHandle MoveX(Component& owner, Transform& target, float to, float duration);
    static TweenHandle MoveY(Component& owner, Transform& target, float to, float duration);
    static TweenHandle MoveZ(Component& owner, Transform& target, float to, float duration);
    static TweenHandle LocalMove(Component& owner, Transform& target, Vec3 to, float duration);
    static TweenHandle LocalMoveX(Component& owner, Transform& target, float to, float duration);
    static TweenHandle LocalMoveY(Component& owner, Transform& target, float to, float duration);
    static TweenHandle LocalMoveZ(Component& owner, Transform& target, float to, float duration);

    // Local scale.
    static TweenHandle Scale(Component& owner, Transform& target, Vec3 to, float duration);
    static TweenHandle Scale(Component& owner, Transform& target, float to, float duration);

    // Euler angles, world or local; SetRelative() turns by the value instead.
    static TweenHandle Rotate(Component& owner, Transform& target, Vec3 to, float duration,
                              RotateMode mode = RotateMode::Shortest);
    static TweenHandle LocalRotate(Component& owner, Transform& target, Vec3 to, float duration,
                                   RotateMode mode = RotateMode::Shortest);

    // The alpha of a sprite renderer, UI image or text (through GetColor/SetColor), or of a canvas group
    // (through Alpha/SetAlpha).
    template <class T>
    static TweenHandle Fade(Component& owner, T& target, float to, float duration) {
        TweenManager& manager = Manager(owner);
        return TweenHandle(manager.Add(std::make_unique<AlphaTweener<T>>(manager, owner, target, to, duration)));
    }
    // All four channels of a sprite renderer, UI image or text.
    template <class T>
    static TweenHandle Color(Component& owner, T& target, engine::Color to, float duration) {
        TweenManager& manager = Manager(owner);
        return TweenHandle(manager.Add(std::make_unique<ColorTweener<T>>(manager, owner, target, to, duration)));
    }

    // The getter is read at capture; the setter is called at every advance.
    static TweenHandle Float(Component& owner, std::function<float()> getter, std::function<void(float)> setter,
                             float to, float duration);

    // `count` arcs of height `power` on the way to a world position; it ends exactly on it.
    static TweenHandle Jump(Component& owner, Transform& target, Vec3 worldTo, float power, int count, float duration,
                            bool snapping = false);

    // Shakes the local position around its start and ends back on it.
    static TweenHandle ShakePosition(Component& owner, Transform& target, float duration, float strength,
                                     int vibrato = 10, float randomness = 90, bool snapping = false,
                                     bool fadeOut = true);
    static TweenHandle ShakePosition(Component& owner, Transform& target, float duration, Vec3 strength,
                                     int vibrato = 10, float randomness = 90, bool snapping = false,
                                     bool fadeOut = true);

    // Calls `fn` as the completion of a targetless tween `delay` seconds long.
    static TweenHandle DelayedCall(Component& owner, float delay, std::function<void()> fn);

    // Kills (with OnKill) every tween whose own target is `target`. Tweens nested in a sequence are part of it and
    // are left alone; kill the sequence through its handle. Returns how many were killed.
    static int KillTweensOf(const Object& target);

private:
    static TweenManager& Manager(Component& owner) { return owner.GetEngine().Get<TweenManager>(); }
};

}  // namespace engine
