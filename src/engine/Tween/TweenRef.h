#pragma once

#include <functional>

#include "engine/Tween/Ease.h"
#include "engine/Tween/TweenEnums.h"
#include "engine/Tween/TweenId.h"

namespace engine {

class Tweener;

// The non-fluent part of a tween handle: queries and control by id. Weak: every operation on an empty or dead
// handle does nothing (queries read false or 0). A tween nested in a sequence has lost independent control: Kill,
// Complete, Pause and Play on its handle do nothing; control its sequence instead.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(TweenId id) : _id(id) {}

    TweenId Id() const { return _id; }
    bool IsEmpty() const { return !_id; }

    // Alive: not killed (a completed tween is killed), and its owner and targets not destroyed.
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, loops included, delay excluded.
    float Elapsed() const;

    // Without completing: values stay where they are, no OnComplete, OnKill once. Kill(true) is Complete().
    void Kill(bool complete = false) const;
    // The end values of the last loop (of the current loop when infinite), skipping internal callbacks not yet
    // reached, then OnComplete and OnKill.
    void Complete() const;
    // A paused tween holds its values and still dies with its owner or target.
    void Pause() const;
    void Play() const;

    friend bool operator==(const TweenRef& a, const TweenRef& b) { return a._id == b._id; }

protected:
    // The live tween, or null. Valid within the current call.
    Tweener* Get() const;
    // Only top-level tweens take control calls.
    Tweener* GetControllable() const;

    void DoSetEase(const Ease& ease) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetDelay(float delay) const;
    void DoSetRelative(bool relative) const;
    void DoSetUpdate(bool unscaledTime) const;
    void DoSetCallback(int event, std::function<void()> fn) const;

    TweenId _id;
};

}  // namespace engine
