/*
 * Animates a float through caller-supplied functions: Capture reads the start and fixes the end,
 * and Apply passes each interpolated value to the setter.
 */
#include "engine/Tween/FloatTweener.h"

#include <utility>

#include "engine/Core/Engine.h"

namespace engine {

FloatTweener::FloatTweener(TweenManager& manager, Component& owner, std::function<float()> getter,
                           std::function<void(float)> setter, float to, float duration)
    : Tweener(manager, owner, duration, Ease::OutQuad),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _to(to) {
    SetCallsGameCode();
}

void FloatTweener::Capture() {
    // Without a getter, _start keeps the value it had, which is 0 on a first capture.
    if (_getter) GetEngine().Guard("tween getter", Owner(), [this] { _start = _getter(); });
    _end = Relative() ? _start + _to : _to;
}

void FloatTweener::Apply(float e, int64_t increments) {
    if (!_setter) return;
    // Each increment moves both ends by one full difference, so 2 to 5 becomes 5 to 8.
    const float shift = (_end - _start) * static_cast<float>(increments);
    const float value = LerpUnclamped(_start + shift, _end + shift, e);
    GetEngine().Guard("tween setter", Owner(), [this, value] { _setter(value); });
}

}  // namespace engine
