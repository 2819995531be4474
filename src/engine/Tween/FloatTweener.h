#pragma once

#include <functional>

#include "engine/Tween/Tweener.h"

namespace engine {

// A float driven through a getter (read once, at capture) and a setter (called at every advance). Bound to its
// owner only.
class FloatTweener final : public Tweener {
public:
    FloatTweener(TweenManager& manager, Component& owner, std::function<float()> getter,
                 std::function<void(float)> setter, float to, float duration);

protected:
    void Capture() override;
    void Apply(float e, int64_t increments) override;

private:
    std::function<float()> _getter;
    std::function<void(float)> _setter;
    float _to;
    float _start = 0;
    float _end = 0;
};

}  // namespace engine
