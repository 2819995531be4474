#pragma once

#include "engine/Routine/Routine.h"
#include "engine/Tween/TweenHandle.h"

namespace engine {

// Awaits a tween from a routine: resumes in the first routines phase after the tween completed or died. A tween
// already dead (or an empty handle) does not suspend.
struct WaitTween {
    TweenHandle tween;
    explicit WaitTween(TweenHandle handle) : tween(handle) {}
    bool await_ready() const { return !tween.IsActive(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
