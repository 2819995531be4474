#pragma once

#include <functional>
#include <utility>

#include "engine/Tween/TweenRef.h"

namespace engine {

// The fluent settings of a tween handle; each returns the handle (`Self`) by value, so calls chain:
// `Tween::Move(...).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(fn)`.
// Callback slots are single: the last assignment wins. OnStart fires at the first advance (after the delay),
// before values are applied; then values with internal callbacks in timeline order, OnUpdate, OnStepComplete
// (after each loop), OnComplete, and OnKill (after a completion too, or on a kill).
template <class Self>
class TweenControl : public TweenRef {
public:
    using TweenRef::TweenRef;

    Self SetEase(const Ease& ease) const {
        DoSetEase(ease);
        return self();
    }
    // `loops` counts the plays; -1 is infinite.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        DoSetLoops(loops, type);
        return self();
    }
    // Postpones the start; capture and OnStart happen after the delay.
    Self SetDelay(float delay) const {
        DoSetDelay(delay);
        return self();
    }
    // The end value is start + the given value, taken when the start is captured.
    Self SetRelative(bool relative = true) const {
        DoSetRelative(relative);
        return self();
    }
    // Unscaled tweens advance with the unscaled frame time.
    Self SetUpdate(bool unscaledTime) const {
        DoSetUpdate(unscaledTime);
        return self();
    }
    Self OnStart(std::function<void()> fn) const { return Slot(0, std::move(fn)); }
    Self OnUpdate(std::function<void()> fn) const { return Slot(1, std::move(fn)); }
    Self OnStepComplete(std::function<void()> fn) const { return Slot(2, std::move(fn)); }
    Self OnComplete(std::function<void()> fn) const { return Slot(3, std::move(fn)); }
    Self OnKill(std::function<void()> fn) const { return Slot(4, std::move(fn)); }

private:
    Self self() const { return static_cast<const Self&>(*this); }
    Self Slot(int event, std::function<void()> fn) const {
        DoSetCallback(event, std::move(fn));
        return self();
    }
};

}  // namespace engine
