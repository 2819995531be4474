#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Vec.h"
#include "engine/Tween/TweenTarget.h"
#include "engine/Tween/Tweener.h"

namespace engine {

// A fade: the alpha of an object with `float Alpha() const` and `void SetAlpha(float)` (canvas groups), or else
// the alpha channel of one with `Color GetColor() const` and `void SetColor(Color)` (sprite renderers, UI images
// and texts), leaving its other channels as they are at each write.
template <class T>
class AlphaTweener final : public Tweener {
public:
    AlphaTweener(TweenManager& manager, Component& owner, T& target, float to, float duration)
        : Tweener(manager, owner, duration, Ease::OutQuad), _target(target), _to(to) {
        Watch(target, WatchKindOf<T>(), true);
    }

protected:
    void Capture() override {
        T* t = _target.Get();
        if (!t) return;
        _start = Read(*t);
        _end = Relative() ? _start + _to : _to;
    }
    void Apply(float e, int64_t increments) override {
        T* t = _target.Get();
        if (!t) return;
        const float shift = (_end - _start) * static_cast<float>(increments);
        Write(*t, LerpUnclamped(_start + shift, _end + shift, e));
    }

private:
    static constexpr bool kHasAlpha = requires(T & t) {
        {t.Alpha()};
        t.SetAlpha(0.0f);
    };
    static float Read(const T& t) {
        if constexpr (kHasAlpha) {
            return t.Alpha();
        } else {
            return t.GetColor().a;
        }
    }
    static void Write(T& t, float alpha) {
        if constexpr (kHasAlpha) {
            t.SetAlpha(alpha);
        } else {
            t.SetColor(t.GetColor().WithAlpha(alpha));
        }
    }

    TweenTarget<T> _target;
    float _to;
    float _start = 0;
    float _end = 0;
};

}  // namespace engine
