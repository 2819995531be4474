/*
 * Checks when tweens read their start value, how they spend time over delays, loops and large
 * frames, and in which order they write. Each test sets up tweens, advances the engine by frames,
 * 0.02 s long unless a test changes that, and compares positions and recorded events. A tween
 * takes its start value when it first advances past its delay, so changes made to the target
 * between creation and that moment count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/Tween/Tween.h"

using namespace engine;
using namespace tween_test;

namespace {

class TweenTiming : public TweenFixture {
protected:
    TweenHandle LinearX(Transform& t, float to, float d) { return Tween::MoveX(owner, t, to, d).SetEase(Ease::Linear); }
};

TEST_F(TweenTiming, StartIsCapturedAfterTheDelayNotAtCreation) {
    Transform& t = Target("t");
    LinearX(t, 10, 0.04f).SetDelay(0.04f).OnStart(Mark("start"));
    Step();
    // Moved while the delay still runs, so the tween starts from 6: half of its 0.04 s later it
    // stands at 6 + (10 - 6) / 2 = 8.
    t.SetPosition({6, 0, 0});
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"start@2"}));
    EXPECT_NEAR(t.Position().x, 6, 1e-5);
    ExpectNear(Trace(3, [&t] { return t.Position().x; }), {8, 10, 10});
}

TEST_F(TweenTiming, RelativeEndIsStartPlusValueAtCapture) {
    Transform& t = Target("t", {1, 0, 0});
    LinearX(t, 2, 0.04f).SetRelative();
    // Comes after creation but before the first advance, so the end is 5 + 2 = 7, not 1 + 2 = 3.
    t.SetPosition({5, 0, 0});
    Step(2);
    EXPECT_NEAR(t.Position().x, 7, 1e-5);
}

TEST_F(TweenTiming, ZeroDurationCompletesAtTheFirstAdvanceNotInsideCreation) {
    Transform& t = Target("t");
    Tween::Move(owner, t, {3, 4, 0}, 0).OnComplete(Mark("complete"));
    // Creation alone writes nothing, even at zero duration, so callbacks added after it are not
    // missed.
    EXPECT_EQ(t.Position(), Vec3{});
    Step();
    EXPECT_EQ(t.Position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(TakeEvents(), (Events{"complete@1"}));
}

TEST_F(TweenTiming, SingleTweenLoops) {
    // 0.04 s loops from 0 to 10, linear unless said otherwise, read after each 0.02 s frame.
    struct Row {
        const char* name;
        int loops;
        LoopType type;
        const Ease& ease;
        float duration;
        std::vector<float> expected;
    };
    // A frame that lands on a loop boundary shows the end of the finished loop, so restart reads
    // 10 there, not 0. Finite rows read one frame past the end to show that the value holds.
    const Row rows[] = {
        {"restart x2", 2, LoopType::Restart, Ease::Linear, 0.04f, {5, 10, 5, 10, 10}},
        {"yoyo x2 ends on the start", 2, LoopType::Yoyo, Ease::Linear, 0.04f, {5, 10, 5, 0, 0}},
        {"yoyo x3 ends on the end", 3, LoopType::Yoyo, Ease::Linear, 0.04f, {5, 10, 5, 0, 5, 10, 10}},
        {"incremental x2", 2, LoopType::Incremental, Ease::Linear, 0.04f, {5, 10, 15, 20, 20}},
        {"infinite restart", -1, LoopType::Restart, Ease::Linear, 0.04f, {5, 10, 5, 10, 5, 10}},
        // The backward leg is the forward one in reverse time, not its mirror image.
        {"yoyo with OutQuad",
         2,
         LoopType::Yoyo,
         Ease::OutQuad,
         0.08f,
         {4.375f, 7.5f, 9.375f, 10, 9.375f, 7.5f, 4.375f, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Transform& t = Target("t");
        Tween::MoveX(owner, t, 10, row.duration).SetEase(row.ease).SetLoops(row.loops, row.type);
        ExpectNear(Trace(static_cast<int>(row.expected.size()), [&t] { return t.Position().x; }), row.expected);
    }
}

TEST_F(TweenTiming, LoopCallbacksAndLeftoverOfALargeAdvance) {
    Transform& t = Target("t");
    LinearX(t, 10, 0.1f).SetLoops(3, LoopType::Yoyo).OnStepComplete(Mark("step")).OnComplete(Mark("complete"));
    // 0.25 s: two loops and half of the third, in one frame.
    Engine().SetFrameTime(0.25f);
    Step();
    EXPECT_NEAR(t.Position().x, 5, 1e-4);
    EXPECT_EQ(TakeEvents(), (Events{"step@1", "step@1"}));
    // The frame time is still 0.25 s, far more than the 0.05 s left, so the surplus is dropped at
    // the end value.
    Step();
    EXPECT_NEAR(t.Position().x, 10, 1e-5);
    EXPECT_EQ(TakeEvents(), (Events{"step@2", "complete@2"}));
}

TEST_F(TweenTiming, UnscaledTweensIgnoreTheTimeScale) {
    Transform& a = Target("a");
    Transform& b = Target("b");
    LinearX(a, 10, 0.1f);
    // True makes the tween run on unscaled time: two frames take it to 4 while the other stays at
    // exactly 0.
    LinearX(b, 10, 0.1f).SetUpdate(true);
    Engine().SetTimeScale(0);
    Step(2);
    EXPECT_EQ(a.Position().x, 0);
    EXPECT_NEAR(b.Position().x, 4, 1e-4);
}

TEST_F(TweenTiming, CreationOrderDecidesWhoWritesLast) {
    Transform& t = Target("t");
    LinearX(t, 10, 0.1f);
    LinearX(t, -10, 0.1f);
    Step();
    // The first writes 2; the second captures that as its start and writes 2 + (-10 - 2) x 0.2.
    EXPECT_NEAR(t.Position().x, -0.4f, 1e-5);
}

TEST_F(TweenTiming, TweenCreatedInATweenCallbackFirstAdvancesNextFrame) {
    Transform& t = Target("t");
    LinearX(t, 1, 0.02f).OnComplete([&] {
        events.push_back("created@" + std::to_string(Frame()));
        // Had this tween advanced in the frame that created it, x would already be 2 after the
        // first Step. Instead it starts from 1 in frame 2 and is halfway to 3 by the end of it.
        LinearX(t, 3, 0.04f).OnStart(Mark("second start"));
    });
    Step();
    EXPECT_NEAR(t.Position().x, 1, 1e-5);
    Step();
    EXPECT_NEAR(t.Position().x, 2, 1e-5);
    EXPECT_EQ(TakeEvents(), (Events{"created@1", "second start@2"}));
}

}  // namespace
