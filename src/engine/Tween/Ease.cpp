/*
 * Computes eased progress for the built-in easing types and for custom curves. Ease::Evaluate is
 * the entry point: it sends a curve ease to its AnimationCurve, answers the end points of the
 * built-in types itself, and passes what lies between to Named, which hands the power-based types
 * on to Polynomial. The helpers rely on that order, since some of their formulas are only right
 * strictly between 0 and 1.
 */
#include "engine/Tween/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

// constinit forces constant initialisation, so static objects in other translation units can use
// these eases without depending on initialisation order.
constinit const Ease Ease::Linear{Type::Linear};
constinit const Ease Ease::InSine{Type::InSine}, Ease::OutSine{Type::OutSine}, Ease::InOutSine{Type::InOutSine};
constinit const Ease Ease::InQuad{Type::InQuad}, Ease::OutQuad{Type::OutQuad}, Ease::InOutQuad{Type::InOutQuad};
constinit const Ease Ease::InCubic{Type::InCubic}, Ease::OutCubic{Type::OutCubic}, Ease::InOutCubic{Type::InOutCubic};
constinit const Ease Ease::InQuart{Type::InQuart}, Ease::OutQuart{Type::OutQuart}, Ease::InOutQuart{Type::InOutQuart};
constinit const Ease Ease::InQuint{Type::InQuint}, Ease::OutQuint{Type::OutQuint}, Ease::InOutQuint{Type::InOutQuint};
constinit const Ease Ease::InExpo{Type::InExpo}, Ease::OutExpo{Type::OutExpo}, Ease::InOutExpo{Type::InOutExpo};
constinit const Ease Ease::InCirc{Type::InCirc}, Ease::OutCirc{Type::OutCirc}, Ease::InOutCirc{Type::InOutCirc};
constinit const Ease Ease::InBack{Type::InBack}, Ease::OutBack{Type::OutBack}, Ease::InOutBack{Type::InOutBack};
constinit const Ease Ease::InElastic{Type::InElastic}, Ease::OutElastic{Type::OutElastic},
    Ease::InOutElastic{Type::InOutElastic};
constinit const Ease Ease::InBounce{Type::InBounce}, Ease::OutBounce{Type::OutBounce},
    Ease::InOutBounce{Type::InOutBounce};

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticPeriodInOut = 0.45;

// Four parabolas of equal steepness, each shifted to its own low point. Since n is d squared,
// neighbouring pieces both reach 1 where they meet; for example, t = 1/d gives 1 from the first
// piece and 0.25 + 0.75 from the second.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// With amplitude 1 the phase shift is a quarter period.
double ElasticWave(double u, double period) {
    // At u = 0 this is sin(-pi/2) = -1, which is what brings OutElastic to 0 at t = 0 and
    // InElastic to 1 at t = 1.
    return std::sin((u - period / 4) * (2 * kPi) / period);
}

// Out forms mirror the In forms as 1 - In(1 - t). InOut forms join two half-size copies at 0.5,
// hence the factor 2^(n-1) in the first half: InOutQuad gives 0.125 at t = 0.25 and 0.875 at t =
// 0.75.
double Polynomial(Ease::Type type, double t) {
    using T = Ease::Type;
    const double u = 1 - t;
    switch (type) {
        case T::InQuad:
            return t * t;
        case T::OutQuad:
            return 1 - u * u;
        case T::InOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - std::pow(2 * u, 2) / 2;
        case T::InCubic:
            return t * t * t;
        case T::OutCubic:
            return 1 - u * u * u;
        case T::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(2 * u, 3) / 2;
        case T::InQuart:
            return std::pow(t, 4);
        case T::OutQuart:
            return 1 - std::pow(u, 4);
        case T::InOutQuart:
            return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(2 * u, 4) / 2;
        case T::InQuint:
            return std::pow(t, 5);
        case T::OutQuint:
            return 1 - std::pow(u, 5);
        case T::InOutQuint:
            return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(2 * u, 5) / 2;
        default:
            return t;
    }
}

double Named(Ease::Type type, double t) {
    using T = Ease::Type;
    switch (type) {
        case T::Linear:
            return t;
        case T::InSine:
            return 1 - std::cos(t * kPi / 2);
        case T::OutSine:
            return std::sin(t * kPi / 2);
        case T::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case T::InExpo:
            // Near t = 0 this approaches 2^-10, about 0.001, so the exact 0 comes from Evaluate's
            // early return.
            return std::pow(2, 10 * t - 10);
        case T::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case T::InOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case T::InCirc:
            // Evaluate returns early for t of 1 or more, so the argument of the root cannot go
            // negative here.
            return 1 - std::sqrt(1 - t * t);
        case T::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case T::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
        case T::InBack:
            // The result dips below 0 early on: t = 0.5 gives about -0.088, so callers must
            // interpolate without clamping.
            return t * t * ((kBack + 1) * t - kBack);
        case T::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
        case T::InOutBack:
            return t < 0.5 ? std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                           : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
        case T::InElastic:
            return -std::pow(2, 10 * (t - 1)) * ElasticWave(t - 1, kElasticPeriod);
        case T::OutElastic:
            return std::pow(2, -10 * t) * ElasticWave(t, kElasticPeriod) + 1;
        case T::InOutElastic: {
            // Recentres t to -1..1 so that the two halves meet at u = 0, where both formulas give
            // 0.5.
            const double u = 2 * t - 1;
            return u < 0 ? -0.5 * std::pow(2, 10 * u) * ElasticWave(u, kElasticPeriodInOut)
                         : 0.5 * std::pow(2, -10 * u) * ElasticWave(u, kElasticPeriodInOut) + 1;
        }
        case T::InBounce:
            return 1 - OutBounce(1 - t);
        case T::OutBounce:
            return OutBounce(t);
        case T::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        default:
            return Polynomial(type, t);
    }
}

}  // namespace

// Copies of the returned Ease share one immutable curve, so copying an ease does not copy its
// keys.
Ease Ease::Curve(AnimationCurve curve) {
    Ease e(Type::Curve);
    e._curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return e;
}

double Ease::Evaluate(double t) const {
    if (_type == Type::Curve) {
        // The public Type constructor can make a Curve ease that has no curve; it behaves as
        // linear.
        if (!_curve) return t;
        const float start = _curve->StartTime();
        // Keys spanning 2 to 6 turn t = 0.25 into curve time 3. The value is returned as it is, so
        // a curve ease need not start at 0 or end at 1.
        return _curve->Evaluate(start + static_cast<float>(t) * (_curve->EndTime() - start));
    }
    // The equations are exact at the ends only up to rounding; the contract is exact.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Named(_type, t);
}

}  // namespace engine
