/*
 * Suspends the routine through WaitUntil, polling a copied handle until it turns inactive.
 */
#include "engine/Tween/WaitTween.h"

namespace engine {

void WaitTween::await_suspend(Routine::Handle h) const {
    TweenHandle handle = tween;
    WaitUntil([handle] { return !handle.IsActive(); }).await_suspend(h);
}

}  // namespace engine
