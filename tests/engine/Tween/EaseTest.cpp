/*
 * Checks easing functions and the keyed curves that can stand in for them. One table drives the
 * exact end values of the named eases, and a second compares single points with values worked out
 * from the formulas. The last two tests cover curves, first read through an ease as progress from
 * 0 to 1, then evaluated directly by time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Tween/AnimationCurve.h"
#include "engine/Tween/Ease.h"

using namespace engine;

namespace {

// Holds a reference, so building the table during static initialisation reads no Ease object.
struct Named {
    const char* name;
    const Ease& ease;
};

const Named kAll[] = {
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
};

// Equality is exact on purpose. The plain exponential formula gives 2^-10 at 0 instead of 0, for
// example, so such eases need their ends handled apart.
TEST(Ease, EveryNamedEaseIsExactAtBothEnds) {
    for (const Named& e : kAll) {
        EXPECT_EQ(e.ease.Evaluate(0), 0.0) << e.name;
        EXPECT_EQ(e.ease.Evaluate(1), 1.0) << e.name;
    }
}

TEST(Ease, MidpointsFollowThePennerEquations) {
    // Worked by hand from the equations; the constants (overshoot, period, bounce) show here.
    struct Row {
        const Ease& ease;
        double t;
        double expected;
    };
    // sin(45 degrees), which the sine eases reach at half of their quarter wave.
    const double r2 = std::sqrt(2.0) / 2;
    const Row rows[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::InSine, 0.5, 1 - r2},
        {Ease::OutSine, 0.5, r2},
        {Ease::InOutSine, 0.25, (1 - r2) / 2},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutQuad, 0.75, 0.875},
        {Ease::InCubic, 0.5, 0.125},
        {Ease::OutCubic, 0.5, 0.875},
        {Ease::InOutCubic, 0.25, 0.0625},
        {Ease::InQuart, 0.5, 0.0625},
        {Ease::OutQuart, 0.5, 0.9375},
        {Ease::InOutQuart, 0.25, 0.03125},
        {Ease::InQuint, 0.5, 0.03125},
        {Ease::OutQuint, 0.5, 0.96875},
        {Ease::InOutQuint, 0.75, 0.984375},
        {Ease::InExpo, 0.5, 0.03125},
        {Ease::OutExpo, 0.5, 0.96875},
        {Ease::InOutExpo, 0.25, 0.015625},
        {Ease::InCirc, 0.5, 1 - std::sqrt(0.75)},
        {Ease::OutCirc, 0.5, std::sqrt(0.75)},
        {Ease::InOutCirc, 0.25, 0.0669872981},
        {Ease::InBack, 0.5, -0.0876975},
        {Ease::OutBack, 0.5, 1.0876975},
        {Ease::InOutBack, 0.25, -0.0996818438},
        {Ease::InElastic, 0.5, -0.015625},
        {Ease::OutElastic, 0.5, 1.015625},
        {Ease::InOutElastic, 0.25, 0.0119694444},
        {Ease::InOutElastic, 0.75, 0.9880305556},
        {Ease::OutBounce, 0.5, 0.765625},
        {Ease::InBounce, 0.5, 0.234375},
        {Ease::InOutBounce, 0.25, 0.1171875},
    };
    for (const Row& row : rows) {
        // The rows carry no name, so a failure prints the number of the ease type.
        EXPECT_NEAR(row.ease.Evaluate(row.t), row.expected, 1e-9) << static_cast<int>(row.ease.GetType());
    }
}

TEST(Ease, CurveIsReadOverItsOwnKeyRange) {
    // Keys from time 2 to 4: progress 0.5 reads the curve at time 3.
    const Ease linear = Ease::Curve(AnimationCurve{{2, 0, 0, 0.5f}, {4, 1, 0.5f, 0}});
    // The tangents of 0.5 equal the slope between the keys, (1 - 0) / (4 - 2), which makes the
    // curve a straight line. Progress 0.25 reads time 2.5 and gives 0.25.
    EXPECT_NEAR(linear.Evaluate(0.5), 0.5, 1e-6);
    EXPECT_NEAR(linear.Evaluate(0.25), 0.25, 1e-6);
    // A curve that comes back to 0 ends where the curve ends, not on 1.
    const Ease punch = Ease::Curve(AnimationCurve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    // The middle key is the peak, so the ease reaches 1 halfway and is back at its start value at
    // progress 1.
    EXPECT_NEAR(punch.Evaluate(0.5), 1.0, 1e-6);
    EXPECT_NEAR(punch.Evaluate(1), 0.0, 1e-6);
}

TEST(AnimationCurve, HermiteBetweenKeysClampedOutside) {
    // Flat tangents make a smoothstep.
    const AnimationCurve smooth{{0, 0, 0, 0}, {1, 1, 0, 0}};
    // Smoothstep is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // Tangents are slopes per unit of time: slope 1 over a 2 s segment is a straight line.
    const AnimationCurve line{{2, 2, 1, 1}, {0, 0, 1, 1}};
    // The keys were given latest first, and the curve must still read them in time order.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 1.5f);
    // Outside the keys the nearest key's value holds: 0 before time 0 and 2 after time 2, with no
    // extrapolation along the slope.
    EXPECT_FLOAT_EQ(line.Evaluate(-3), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(9), 2);
    // A curve without keys reads 0, and a curve with one key reads that key's value at other times
    // too.
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(1), 0);
    EXPECT_FLOAT_EQ((AnimationCurve{{1, 7, 0, 0}}.Evaluate(0)), 7);
}

}  // namespace
