/*
 * Moves a target's colour between two ends that are both fixed when Capture runs. Apply relies on
 * those stored ends, so a capture has to come first. Either step does nothing when the target no
 * longer resolves.
 */
#pragma once

#include "engine/Core/Color.h"
#include "engine/Tween/TweenTarget.h"
#include "engine/Tween/Tweener.h"

namespace engine {

// The colour (all four channels) of any object with `Color GetColor() const` and `void SetColor(Color)`:
// sprite renderers, UI images and texts.
template <class T>
class ColorTweener final : public Tweener {
public:
    ColorTweener(TweenManager& manager, Component& owner, T& target, Color to, float duration)
        : Tweener(manager, owner, duration, Ease::OutQuad), _target(target), _to(to) {
        Watch(target, WatchKindOf<T>(), true);
    }

protected:
    void Capture() override {
        T* t = _target.Get();
        if (!t) return;
        _start = t->GetColor();
        // A relative tween adds _to per channel: a start alpha of 0.25 and a _to alpha of 0.5 end
        // at 0.75.
        _end = Relative() ? Color{_start.r + _to.r, _start.g + _to.g, _start.b + _to.b, _start.a + _to.a} : _to;
    }
    void Apply(float e, int64_t increments) override {
        T* t = _target.Get();
        if (!t) return;
        // Each increment shifts both ends by one full difference: red from 0.2 to 0.5 with 2
        // increments runs from 0.8 to 1.1.
        const float k = static_cast<float>(increments);
        const Color from{_start.r + (_end.r - _start.r) * k, _start.g + (_end.g - _start.g) * k,
                         _start.b + (_end.b - _start.b) * k, _start.a + (_end.a - _start.a) * k};
        const Color to{from.r + _end.r - _start.r, from.g + _end.g - _start.g, from.b + _end.b - _start.b,
                       from.a + _end.a - _start.a};
        t->SetColor(Color::LerpUnclamped(from, to, e));
    }

private:
    TweenTarget<T> _target;
    Color _to;
    Color _start;
    Color _end;
};

}  // namespace engine
