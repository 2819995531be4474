#pragma once

#include <functional>
#include <utility>

#include "engine/Tween/Tweener.h"

namespace engine {

// A delayed call: a tween with no target that lasts `delay` seconds and calls `fn` as its completion (the
// OnComplete slot, so a later OnComplete replaces it). Bound to its owner only.
class CallTweener final : public Tweener {
public:
    CallTweener(TweenManager& manager, Component& owner, float delay, std::function<void()> fn)
        : Tweener(manager, owner, delay, Ease::Linear) {
        SetCallback(TweenEvent::Complete, std::move(fn));
    }
};

}  // namespace engine
