#pragma once

#include <cstdint>
#include <memory>

#include "engine/Tween/AnimationCurve.h"

namespace engine {

// An easing function: maps a tween's linear progress t in [0, 1] to its eased progress. The named eases are
// Penner's equations (Back overshoots by 1.70158, x1.525 for InOut; Elastic has amplitude 1 and period 0.3, 0.45
// for InOut; Bounce is the 7.5625 piecewise parabola), and every one of them is exactly 0 at 0 and 1 at 1.
// Single tweens default to OutQuad; a sequence's own timeline and a shake default to Linear.
class Ease {
public:
    enum class Type : uint8_t {
        Linear,
        InSine,
        OutSine,
        InOutSine,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        InQuint,
        OutQuint,
        InOutQuint,
        InExpo,
        OutExpo,
        InOutExpo,
        InCirc,
        OutCirc,
        InOutCirc,
        InBack,
        OutBack,
        InOutBack,
        InElastic,
        OutElastic,
        InOutElastic,
        InBounce,
        OutBounce,
        InOutBounce,
        Curve,
    };

    constexpr Ease() = default;
    constexpr explicit Ease(Type type) : _type(type) {}

    // Eases by a curve: t is mapped onto the curve's key range and the curve's value is the eased progress.
    static Ease Curve(AnimationCurve curve);

    double Evaluate(double t) const;
    Type GetType() const { return _type; }

    static const Ease Linear;
    static const Ease InSine, OutSine, InOutSine;
    static const Ease InQuad, OutQuad, InOutQuad;
    static const Ease InCubic, OutCubic, InOutCubic;
    static const Ease InQuart, OutQuart, InOutQuart;
    static const Ease InQuint, OutQuint, InOutQuint;
    static const Ease InExpo, OutExpo, InOutExpo;
    static const Ease InCirc, OutCirc, InOutCirc;
    static const Ease InBack, OutBack, InOutBack;
    static const Ease InElastic, OutElastic, InOutElastic;
    static const Ease InBounce, OutBounce, InOutBounce;

private:
    Type _type = Type::Linear;
    std::shared_ptr<const AnimationCurve> _curve;
};

}  // namespace engine
