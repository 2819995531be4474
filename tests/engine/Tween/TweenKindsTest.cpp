/*
 * Checks the kinds of tween one by one: moves, scales, rotations, fades, colours, plain floats,
 * jumps, shakes and delayed calls. A table covers the simple kinds, where a row starts a tween and
 * hands back a reader that is sampled after each frame. The later tests look at what a table of
 * samples cannot show well, such as which channels are written, whole-unit snapping, seeded
 * randomness and exact end values. Targets are simple scene objects, and time moves on only when a
 * test steps the engine.
 */
#include <gtest/gtest.h>
#include "engine/Services/RandomService.h"
#include "engine/Services/SeededRandom.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenManager.h"

using namespace engine;
using namespace tween_test;

namespace {

class TweenKinds : public TweenFixture {};

// Every row starts a 0.1 s tween (Linear unless the row says otherwise) and reads one value after each of five
// 0.02 s frames.
TEST_F(TweenKinds, ValueAfterEachFrame) {
    // The offset and scale make world and local values differ: a child at local x = 1 is at world
    // x = 100 + 2 x 1 = 102.
    Transform& parent = Target("parent", {100, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    struct Row {
        std::string name;
        // Start is called inside the loop and not when the table is built, so a row's tween begins
        // with that row's first frame. The readers refer to objects that the engine keeps, and so
        // stay valid after start returns.
        std::function<std::function<float()>()> start;  // starts the tween, returns the reader
        std::vector<float> expected;
    };
    const Row rows[] = {
        {"world move under a moved, scaled parent",
         [&] {
             Transform& t = Create("m", &parent).GetTransform();
             // Starts from world x = 100, the parent's position, and covers 10 world units at 2
             // per frame.
             Tween::Move(owner, t, {110, 0, 0}, 0.1f).SetEase(Ease::Linear);
             return [&t] { return t.Position().x; };
         },
         {102, 104, 106, 108, 110}},
        {"local move",
         [&] {
             Transform& t = Create("lm", &parent).GetTransform();
             // The parent's offset and scale play no part here, so the values run from 0 to 10.
             Tween::LocalMove(owner, t, {10, 0, 0}, 0.1f).SetEase(Ease::Linear);
             return [&t] { return t.LocalPosition().x; };
         },
         {2, 4, 6, 8, 10}},
        {"uniform scale with the default ease (OutQuad)",
         [&] {
             Transform& t = Target("s");
             // OutQuad at a fifth of the time is 1 - 0.8^2 = 0.36, which gives 1 + 0.36 in the
             // first frame.
             Tween::Scale(owner, t, 2.0f, 0.1f);
             return [&t] { return t.LocalScale().y; };
         },
         {1.36f, 1.64f, 1.84f, 1.96f, 2}},
        {"shortest rotation across 0",
         [&] {
             Transform& t = Target("r1");
             t.SetLocalEulerAngles({0, 0, 350});
             // The short way from 350 to 10 is +20, or 4 a frame. The third frame is at 362, which
             // reads as 2.
             Tween::LocalRotate(owner, t, {0, 0, 10}, 0.1f).SetEase(Ease::Linear);
             return [&t] { return t.LocalEulerAngles().z; };
         },
         {354, 358, 2, 6, 10}},
        {"shortest rotation back to 0 from -200 goes 160 -> 0",
         [&] {
             Transform& t = Target("r2");
             t.SetLocalEulerAngles({0, 0, -200});
             // -200 is the same angle as 160, and the short way from there to 0 is -160, or 32 a
             // frame.
             Tween::LocalRotate(owner, t, {0, 0, 0}, 0.1f).SetEase(Ease::Linear);
             return [&t] { return t.LocalEulerAngles().z; };
         },
         {128, 96, 64, 32, 0}},
        {"beyond-360 rotation turns twice",
         [&] {
             Transform& t = Target("r3");
             // 720 is not reduced to the short way. At 144 a frame the third value is 432, which
             // reads as 72.
             Tween::LocalRotate(owner, t, {0, 0, 720}, 0.1f, RotateMode::Beyond360).SetEase(Ease::Linear);
             return [&t] { return t.LocalEulerAngles().z; };
         },
         {144, 288, 72, 216, 0}},
        {"relative rotation by -360",
         [&] {
             Transform& t = Target("r4");
             t.SetLocalEulerAngles({0, 0, 90});
             // The target is an offset here: 90 - 72 = 18, then -54 reads as 306, and after a full
             // turn the angle is 90 again.
             Tween::LocalRotate(owner, t, {0, 0, -360}, 0.1f, RotateMode::Beyond360)
                 .SetRelative()
                 .SetEase(Ease::Linear);
             return [&t] { return t.LocalEulerAngles().z; };
         },
         {18, 306, 234, 162, 90}},
        {"world rotation under a rotated parent",
         [&] {
             Transform& p = Target("rp");
             p.SetLocalEulerAngles({0, 0, 30});
             Transform& t = Create("r5", &p).GetTransform();
             // The start is the world angle 30 inherited from the parent, so 50 degrees remain, 10
             // per frame.
             Tween::Rotate(owner, t, {0, 0, 80}, 0.1f).SetEase(Ease::Linear);
             return [&t] { return t.EulerAngles().z; };
         },
         {40, 50, 60, 70, 80}},
        {"sprite fade",
         [&] {
             auto& sprite = Create("f1").AddComponent<FakeSprite>();
             Tween::Fade(owner, sprite, 0.0f, 0.1f).SetEase(Ease::Linear);
             return [&sprite] { return sprite.GetColor().a; };
         },
         {0.8f, 0.6f, 0.4f, 0.2f, 0}},
        {"sprite colour (red channel)",
         [&] {
             auto& sprite = Create("c1").AddComponent<FakeSprite>();
             Tween::Color(owner, sprite, Color{0, 0.5f, 1, 0.5f}, 0.1f).SetEase(Ease::Linear);
             return [&sprite] { return sprite.GetColor().r; };
         },
         {0.8f, 0.6f, 0.4f, 0.2f, 0}},
        {"canvas group fade",
         [&] {
             auto& group = Create("g1").AddComponent<FakeCanvasGroup>();
             Tween::Fade(owner, group, 0.5f, 0.1f).SetEase(Ease::Linear);
             return [&group] { return group.Alpha(); };
         },
         {0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
        {"float through getter and setter",
         [&] {
             // The getter, the setter and the reader share ownership, so the float outlives this
             // function. The tween takes its start value of 10 from the getter.
             auto value = std::make_shared<float>(10);
             Tween::Float(
                 owner, [value] { return *value; }, [value](float v) { *value = v; }, 20, 0.1f)
                 .SetEase(Ease::Linear);
             return [value] { return *value; };
         },
         {12, 14, 16, 18, 20}},
        {"one jump of power 1 (height)",
         [&] {
             Transform& t = Target("j1");
             // The height is 4p(1 - p) times the power: p = 0.2 gives 0.64 and p = 0.4 gives 0.96.
             Tween::Jump(owner, t, {10, 0, 0}, 1, 1, 0.1f).SetEase(Ease::Linear);
             return [&t] { return t.Position().y; };
         },
         {0.64f, 0.96f, 0.96f, 0.64f, 0}},
        {"two jumps of power 1 (height)",
         [&] {
             Transform& t = Target("j2");
             // With two jumps each takes half of the time, so p = 0.2 is already 0.4 of the first
             // arc and gives 0.96.
             Tween::Jump(owner, t, {10, 0, 0}, 1, 2, 0.1f).SetEase(Ease::Linear);
             return [&t] { return t.Position().y; };
         },
         {0.96f, 0.64f, 0.64f, 0.96f, 0}},
        {"jump (straight part)",
         [&] {
             Transform& t = Target("j3", {0, 3, 0});
             // Only the height follows the arc. The x value moves evenly even with a power of 4.
             Tween::Jump(owner, t, {10, 3, 0}, 4, 1, 0.1f).SetEase(Ease::Linear);
             return [&t] { return t.Position().x; };
         },
         {2, 4, 6, 8, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto read = row.start();
        // Five frames are the full 0.1 s, so a row's tween has ended before the next row starts.
        ExpectNear(Trace(5, read), row.expected);
    }
}

// Tweens for single axes leave the other axes alone, so two of them can run at once and z stays 7.
// After two frames the y move is over and x is at 4. In the three frames that follow, y must not
// drift.
TEST_F(TweenKinds, AxisMovesComposeOnOneTransform) {
    Transform& t = Target("t", {0, 0, 7});
    Tween::MoveX(owner, t, 10, 0.1f).SetEase(Ease::Linear);
    Tween::MoveY(owner, t, -4, 0.04f).SetEase(Ease::Linear);
    Step(2);
    EXPECT_NEAR(t.Position().x, 4, 1e-4);
    EXPECT_NEAR(t.Position().y, -4, 1e-4);
    EXPECT_FLOAT_EQ(t.Position().z, 7);
    Step(3);
    EXPECT_NEAR(t.Position().x, 10, 1e-4);
    EXPECT_NEAR(t.Position().y, -4, 1e-4);
}

// Fade changes alpha and keeps the red, green and blue set before. Color writes alpha as well,
// taking it from 0.5 back to 1.
TEST_F(TweenKinds, ColourAndFadeWriteOnlyTheirChannels) {
    auto& sprite = Create("s").AddComponent<FakeSprite>();
    sprite.SetColor({0.2f, 0.3f, 0.4f, 1});
    Tween::Fade(owner, sprite, 0.5f, 0.04f);
    Step(2);
    EXPECT_EQ(sprite.GetColor(), (Color{0.2f, 0.3f, 0.4f, 0.5f}));
    Tween::Color(owner, sprite, Color{1, 0, 0, 1}, 0.04f);
    Step(2);
    EXPECT_EQ(sprite.GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(TweenKinds, SnappedJumpStaysOnWholeUnits) {
    Transform& t = Target("t");
    // The last argument turns on snapping, so the arc heights are whole numbers and the end at
    // 10.4 becomes 10.
    Tween::Jump(owner, t, {10.4f, 0, 0}, 2.5f, 1, 0.1f, true);
    for (float y : Trace(5, [&t] { return t.Position().y; })) EXPECT_EQ(y, std::round(y));
    EXPECT_EQ(t.Position(), (Vec3{10, 0, 0}));
}

// The offset shrinks by a tenth of the strength per waypoint, from 1.8 at the first to 0.2 at the
// ninth. The tenth segment leads back to the start, which has to be hit exactly.
TEST_F(TweenKinds, ShakeFollowsFadingWaypointsAndEndsOnTheStart) {
    Transform& t = Target("t", {3, 4, 5});
    // Vibrato 10 over 1 s: 10 segments of 0.1 s, so every fifth frame sits on a waypoint.
    Tween::ShakePosition(owner, t, 1, 2.0f, 10, 90);
    Vec3 previous{};
    for (int k = 1; k <= 9; ++k) {
        Step(5);
        const Vec3 offset = t.LocalPosition() - Vec3{3, 4, 5};
        EXPECT_NEAR(offset.Length(), 2.0f * (10 - k) / 10, 1e-3) << "waypoint " << k;
        EXPECT_FLOAT_EQ(offset.z, 0);
        // Each direction turns by 180 degrees give or take randomness / 2 = 45.
        if (k > 1) {
            // A turn of at least 135 degrees keeps the cosine at or below -0.707. The first
            // waypoint has no predecessor to compare with.
            EXPECT_LE(Vec3::Dot(offset.Normalized(), previous.Normalized()), -std::cos(45 * Deg2Rad) + 1e-3);
        }
        previous = offset;
    }
    Step(5);
    EXPECT_EQ(t.LocalPosition(), (Vec3{3, 4, 5}));
}

TEST_F(TweenKinds, ShakeIsRepeatableForASeedAndSnaps) {
    auto path = [this](uint64_t seed, bool snapping) {
        // The seed is set before the tween is created, so that the random draws come from a known
        // point in the sequence.
        Engine().Get<RandomService>().SetEffectsSource(std::make_shared<SeededRandom>(seed));
        Transform& t = Target("t");
        Tween::ShakePosition(owner, t, 0.5f, Vec3{3, 1, 0}, 10, 90, snapping, false);
        // Packs x and y into one number per frame, so one vector comparison covers the path on
        // both axes. The 25 frames last as long as the shake, which is over before the next path
        // starts.
        return Trace(25, [&t] { return t.LocalPosition().x * 1000 + t.LocalPosition().y; });
    };
    EXPECT_EQ(path(7, false), path(7, false));
    EXPECT_NE(path(7, false), path(8, false));
    Engine().Get<RandomService>().SetEffectsSource(std::make_shared<SeededRandom>(7));
    Transform& t = Target("snapped");
    Tween::ShakePosition(owner, t, 0.5f, 3.0f, 10, 90, true);
    for (int i = 0; i < 25; ++i) {
        Step();
        // A value equal to its own rounding is a whole number, and this is checked in each frame
        // on the way, not just at the end.
        EXPECT_EQ(t.LocalPosition().x, std::round(t.LocalPosition().x));
        EXPECT_EQ(t.LocalPosition().y, std::round(t.LocalPosition().y));
    }
}

TEST_F(TweenKinds, DelayedCallFiresWhenItsTimeIsReached) {
    Tween::DelayedCall(owner, 0.1f, Mark("call"));
    Tween::DelayedCall(owner, 0, Mark("now"));
    // A delay of 0 does not call back at once but in the first frame, so the caller's code runs on
    // undisturbed.
    EXPECT_TRUE(events.empty());
    Step(5);
    EXPECT_EQ(TakeEvents(), (Events{"now@1", "call@5"}));
}

// A tween lands on its end value exactly, even where start + (end - start) rounds elsewhere in floats.
TEST_F(TweenKinds, EndsExactlyOnItsEndValue) {
    // The last pair shows the need for care: floats near 1e8 are 8 apart, so 1 - 1e8 rounds to
    // -1e8 and adding it to the start gives 0 instead of 1.
    const std::pair<float, float> rows[] = {{-3.3f, 7.1f}, {123.456f, -0.001f}, {1e8f, 1.0f}};
    for (auto [from, to] : rows) {
        auto value = std::make_shared<float>(from);
        Tween::Float(
            owner, [value] { return *value; }, [value](float v) { *value = v; }, to, 0.1f)
            .SetEase(Ease::Linear);
        Transform& t = Target("m", {from, from, 0});
        Tween::Move(owner, t, {to, to, 0}, 0.1f).SetEase(Ease::Linear);
        auto& sprite = Create("c").AddComponent<FakeSprite>();
        sprite.SetColor(Color{0, 0, 0, 0.3f});
        Tween::Fade(owner, sprite, 0.7f, 0.1f).SetEase(Ease::Linear);
        // One frame more than the tweens need, so the end values must also hold after the tweens
        // are over.
        Step(6);
        EXPECT_EQ(*value, to) << from;
        EXPECT_EQ(t.Position().x, to) << from;
        EXPECT_EQ(t.Position().y, to) << from;
        EXPECT_EQ(sprite.GetColor().a, 0.7f);
    }
}

}  // namespace
