/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays them as
 * its playhead moves. The tests build a sequence, step the headless engine at 0.02 s a frame
 * unless they set another time, and compare positions and the "name@frame" event log with values
 * worked out by hand. They cover placement, easing of the whole timeline, capture of start values,
 * loops, nesting, zero lengths, large steps and independence from the frame rate. A sequence has
 * to be built before its first step, because later additions are refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"

using namespace engine;
using namespace tween_test;

namespace {

class SequenceTest : public TweenFixture {
protected:
    // Linear easing makes the expected values plain fractions of the time, for example 5 of 10
    // after half the duration.
    TweenHandle LinearX(Transform& t, float to, float d) { return Tween::MoveX(owner, t, to, d).SetEase(Ease::Linear); }
    TweenHandle LinearY(Transform& t, float to, float d) { return Tween::MoveY(owner, t, to, d).SetEase(Ease::Linear); }
};

// Join starts with the item placed before it, so the second Join follows the Insert to 0.02. With
// the prepended interval, frame n shows the content at 0.02 x (n - 1). The scale runs over [0.04,
// 0.08] and is halfway, at 2, in frame 3. The callback inserted at 0.05 moves to 0.07 and fires in
// frame 4, at 0.08.
TEST_F(SequenceTest, PlacesAppendJoinInsertIntervalsAndCallbacks) {
    Transform& a = Target("a");
    Transform& b = Target("b");
    Sequence::Create(owner)
        .Append(LinearX(a, 10, 0.04f))                                             // [0, 0.04]
        .Join(LinearY(a, 10, 0.08f))                                               // [0, 0.08]
        .AppendInterval(0.02f)                                                     // length 0.10
        .AppendCallback(Mark("appended"))                                          // at 0.10
        .Insert(0.02f, Tween::Scale(owner, b, 3.0f, 0.04f).SetEase(Ease::Linear))  // [0.02, 0.06]
        .Join(Tween::LocalMoveZ(owner, b, 4, 0.02f).SetEase(Ease::Linear))         // [0.02, 0.04]
        .InsertCallback(0.05f, Mark("inserted"))
        .PrependInterval(0.02f)  // everything 0.02 later; length 0.12
        .OnComplete(Mark("complete"));
    std::vector<float> x, y, scale, z;
    for (int i = 0; i < 6; ++i) {
        Step();
        x.push_back(a.Position().x);
        y.push_back(a.Position().y);
        scale.push_back(b.LocalScale().x);
        z.push_back(b.LocalPosition().z);
    }
    ExpectNear(x, {0, 5, 10, 10, 10, 10});
    ExpectNear(y, {0, 2.5f, 5, 7.5f, 10, 10});
    ExpectNear(scale, {1, 1, 2, 3, 3, 3});
    ExpectNear(z, {0, 0, 4, 4, 4, 4});
    EXPECT_EQ(TakeEvents(), (Events{"inserted@4", "appended@6", "complete@6"}));
}

TEST_F(SequenceTest, EaseOnTheWholeSequenceRetimesItsCallbacksAndTweens) {
    // The playhead is p = D x E(t / D): each probe fires in the first 0.02 s frame whose playhead reaches it.
    struct Row {
        std::string name;
        std::function<void(Sequence)> build;
        std::string expected;
    };
    const Row rows[] = {
        {"out-sine over 1 s, callback at 0.3 (0.194 s)",
         [&](Sequence s) { s.AppendInterval(1).InsertCallback(0.3f, Mark("probe")).SetEase(Ease::OutSine); },
         "probe@10"},
        {"in-sine over 2.8 s, callback at 0.3 (0.833 s)",
         [&](Sequence s) { s.AppendInterval(2.8f).InsertCallback(0.3f, Mark("probe")).SetEase(Ease::InSine); },
         "probe@42"},
        {"in-sine over 0.8 s, a jump ending at 0.4 (0.533 s)",
         [&](Sequence s) {
             Transform& t = Target("jumper");
             // The mark sits on the nested tween's own completion, so this row times the end of a
             // tween rather than a callback on the timeline.
             s.Append(Tween::Jump(owner, t, {5, 0, 0}, 1, 1, 0.4f).OnComplete(Mark("probe")))
                 .AppendInterval(0.4f)
                 .SetEase(Ease::InSine);
         },
         "probe@27"},
        {"out-expo over 1.5 s, a 1 s wobble (over by 0.238 s)",
         [&](Sequence s) {
             Transform& t = Target("wobbler");
             // The three rotations end at 1.0 of 1.5 s. Out-expo reaches 2/3 when 2^(-10u) = 1/3,
             // so u = 0.1585 and t = 0.238 s, in frame 12.
             s.Append(Tween::LocalRotate(owner, t, {0, 0, -15}, 0.4f))
                 .Append(Tween::LocalRotate(owner, t, {0, 0, 15}, 0.4f))
                 .Append(Tween::LocalRotate(owner, t, {0, 0, 0}, 0.2f).OnComplete(Mark("probe")))
                 .AppendInterval(0.5f)
                 .SetEase(Ease::OutExpo);
         },
         "probe@12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one engine whose frame count keeps growing, so frames are measured from
        // the start of the row. Sequences of earlier rows may still run, but their one probe has
        // already fired.
        const int64_t start = Frame();
        events.clear();
        row.build(Sequence::Create(owner));
        while (events.empty() && Frame() - start < 200) Step();
        // The stepping loop gives up after 200 frames, so a probe that never fires fails here
        // instead of hanging. The check must also come before events[0] is read.
        ASSERT_EQ(events.size(), 1u);
        const int64_t frame = std::stoll(events[0].substr(events[0].find('@') + 1)) - start;
        EXPECT_EQ("probe@" + std::to_string(frame), row.expected);
    }
}

// The sequence ease bends the time and the tween's default OutQuad then applies to the result. At
// frame 30, t = 0.6 gives p = 0.4122, and x = 1 - (1 - 0.4122)^2 = 0.6545.
TEST_F(SequenceTest, NestedTweensKeepTheirOwnEaseUnderTheSequenceEase) {
    Transform& t = Target("t");
    Sequence::Create(owner).Append(Tween::MoveX(owner, t, 1, 1)).SetEase(Ease::InSine);
    for (int frame = 1; frame <= 50; ++frame) {
        Step();
        if (frame % 10 != 0) continue;
        const double p = Ease::InSine.Evaluate(frame * 0.02);
        EXPECT_NEAR(t.Position().x, Ease::OutQuad.Evaluate(p), 1e-4) << "frame " << frame;
    }
}

TEST_F(SequenceTest, NestedTweensCaptureWhenThePlayheadReachesThem) {
    Transform& t = Target("t");
    Sequence::Create(owner)
        .Append(LinearX(t, 5, 0.04f))
        .Append(LinearY(t, 3, 0.04f))
        .Insert(0.06f, LinearX(t, 1, 0.02f).SetRelative());
    Step();
    // Keeps x as it is, because the x move is still halfway through.
    t.SetPosition({t.Position().x, 7, 0});  // before the y move starts: it starts from here
    Step(2);
    // At 0.06 s the y move is halfway from the captured 7 to 3, which is 5. A start captured when
    // the sequence was built would be 0 and give 1.5.
    EXPECT_NEAR(t.Position().y, 5, 1e-4);
    Step(2);
    // The relative move captured x = 5 when the playhead reached it at 0.06.
    EXPECT_NEAR(t.Position().x, 6, 1e-4);
    EXPECT_NEAR(t.Position().y, 3, 1e-4);
}

TEST_F(SequenceTest, TweensThePlayheadHasPassedAreNotWrittenAgain) {
    Transform& t = Target("t");
    Sequence::Create(owner).Append(LinearX(t, 5, 0.02f)).Append(LinearY(t, 1, 0.1f));
    Step();
    // The x move ended in the first frame. Writing its end value again while the y move runs would
    // pull x from 9 back to 5.
    t.SetPosition({9, 0, 0});
    Step(2);
    EXPECT_EQ(t.Position().x, 9);
}

// Each tween must finish before the next one captures its start, even inside one frame. The third
// move is relative and reaches 3 only if it starts from the second one's 2.
TEST_F(SequenceTest, OneLargeAdvancePlaysEverythingInTimelineOrder) {
    Transform& t = Target("t");
    auto record = [&](std::string name) {
        // The cast cuts off fractions, so the log is right only because a finished tween sits
        // exactly on its end value.
        return [&, name] { events.push_back(name + " x=" + std::to_string(static_cast<int>(t.Position().x))); };
    };
    Sequence::Create(owner)
        .Append(LinearX(t, 1, 0.1f).OnComplete(record("first done")))
        .AppendCallback(record("callback"))
        .Append(LinearX(t, 2, 0.1f).OnComplete(record("second done")))
        .AppendCallback(record("callback"))
        .Append(LinearX(t, 1, 0.1f).SetRelative().OnComplete(record("third done")))
        .OnComplete(record("complete"));
    // One frame now covers the whole 0.3 s timeline.
    Engine().SetFrameTime(0.3f);
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"first done x=1", "callback x=1", "second done x=2", "callback x=2",
                                    "third done x=3", "complete x=3"}));
}

// One loop lasts 0.08 s, which is four frames. In the second loop Restart shows x = 5 again at
// frame 5, while Yoyo runs the timeline backwards: y returns to 0 by frame 6 and then x by frame
// 8.
TEST_F(SequenceTest, RestartAndYoyoLoopsOfASequence) {
    struct Row {
        LoopType type;
        std::vector<float> x, y;
    };
    const Row rows[] = {
        // A restart plays the captured start values again; the frame that ends a loop shows its end.
        {LoopType::Restart, {5, 10, 10, 10, 5, 10, 10, 10}, {0, 0, 5, 10, 0, 0, 5, 10}},
        {LoopType::Yoyo, {5, 10, 10, 10, 10, 10, 5, 0}, {0, 0, 5, 10, 5, 0, 0, 0}},
        // Incremental acts as Restart on a sequence.
        {LoopType::Incremental, {5, 10, 10, 10, 5, 10, 10, 10}, {0, 0, 5, 10, 0, 0, 5, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        // A new object per row, so that a row starts from 0 and not from where the previous row
        // ended.
        Transform& t = Target("t");
        Sequence::Create(owner).Append(LinearX(t, 10, 0.04f)).Append(LinearY(t, 10, 0.04f)).SetLoops(2, row.type);
        std::vector<float> x, y;
        for (int i = 0; i < 8; ++i) {
            Step();
            x.push_back(t.Position().x);
            y.push_back(t.Position().y);
        }
        ExpectNear(x, row.x);
        ExpectNear(y, row.y);
    }
}

// The loop is 0.04 s long. Yoyo turns at the end, so "end" fires once in frame 2 and is not
// repeated on the way back. Restart passes the start again, but "zero" waits for frame 3, the
// first advance into the second loop.
TEST_F(SequenceTest, CallbacksFireOncePerLoopAndOnceAtAYoyoTurn) {
    struct Row {
        LoopType type;
        Events expected;
    };
    const Row rows[] = {
        {LoopType::Yoyo, {"zero@1", "mid@1", "end@2", "mid@3", "zero@4"}},
        {LoopType::Restart, {"zero@1", "mid@1", "end@2", "zero@3", "mid@3", "end@4"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        const int64_t start = Frame();
        auto mark = [&](std::string name) {
            return [&, name] { events.push_back(name + "@" + std::to_string(Frame() - start)); };
        };
        Sequence::Create(owner)
            .InsertCallback(0, mark("zero"))
            .AppendInterval(0.04f)
            .InsertCallback(0.02f, mark("mid"))
            .AppendCallback(mark("end"))
            .SetLoops(2, row.type);
        // One frame more than the two loops need, so a callback fired too often would show up in
        // the log.
        Step(5);
        EXPECT_EQ(TakeEvents(), row.expected);
    }
}

// The inner sequence takes up both of its loops, 0.08 s, on the outer timeline. The y move
// therefore starts after frame 4, when x is back at 0, and the outer sequence completes at 0.12 s
// in frame 6.
TEST_F(SequenceTest, NestedYoyoSubSequence) {
    Transform& t = Target("t");
    Sequence inner = Sequence::Create(owner).Append(LinearX(t, 1, 0.04f)).SetLoops(2, LoopType::Yoyo);
    Sequence::Create(owner).Append(inner).Append(LinearY(t, 1, 0.04f)).OnComplete(Mark("complete"));
    std::vector<float> x, y;
    for (int i = 0; i < 6; ++i) {
        Step();
        x.push_back(t.Position().x);
        y.push_back(t.Position().y);
    }
    ExpectNear(x, {0.5f, 1, 0.5f, 0, 0, 0});
    ExpectNear(y, {0, 0, 0, 0, 0.5f, 1});
    EXPECT_EQ(TakeEvents(), (Events{"complete@6"}));
}

TEST_F(SequenceTest, ZeroLengthSequencesCompleteAtTheirFirstAdvance) {
    Transform& t = Target("t");
    Sequence::Create(owner).Append(LinearX(t, 4, 0)).AppendCallback(Mark("callback")).OnComplete(Mark("complete"));
    Sequence::Create(owner).InsertCallback(0, Mark("at zero")).AppendInterval(0.04f);
    // Building has no effect yet, even for a zero duration or a callback at time 0: the work waits
    // for the first step.
    EXPECT_EQ(t.Position().x, 0);
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(t.Position().x, 4);
    EXPECT_EQ(TakeEvents(), (Events{"callback@1", "complete@1", "at zero@1"}));
}

// An endless loop of zero length would never use up a frame's time, so it is limited to one loop
// per frame. The yoyo move therefore alternates, with x = 1 in odd frames and 0 in even ones.
TEST_F(SequenceTest, ZeroLengthInfiniteLoopsAdvanceOneLoopPerFrame) {
    int sequenceCalls = 0, sequenceSteps = 0, tweenSteps = 0;
    Sequence::Create(owner).AppendCallback([&] { ++sequenceCalls; }).SetLoops(-1).OnStepComplete([&] {
        ++sequenceSteps;
    });
    Transform& t = Target("t");
    Tween::MoveX(owner, t, 1, 0).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++tweenSteps; });
    for (int frame = 1; frame <= 5; ++frame) {
        Step();
        EXPECT_EQ(sequenceCalls, frame);
        EXPECT_EQ(sequenceSteps, frame);
        EXPECT_EQ(tweenSteps, frame);
        EXPECT_EQ(t.Position().x, frame % 2 == 1 ? 1 : 0);
    }
}

TEST_F(SequenceTest, SameSequenceAt30And240FramesASecondEndsInTheSameState) {
    struct State {
        float x, scale, angle, y;
        int inserted, completed;
    };
    // Lengths that are no multiple of either frame time, so every loop end leaves a leftover to carry.
    auto run = [](float fps, double seconds) {
        auto engine = std::make_unique<engine::Engine>(EngineOptions{1 / fps, 0.02f, true});
        Owner& o = engine->CreateGameObject("owner").AddComponent<Owner>();
        Transform& t = engine->CreateGameObject("t").GetTransform();
        Transform& bob = engine->CreateGameObject("bob").GetTransform();
        // The braces zero the two counters that the callbacks increase.
        State s{};
        Sequence::Create(o)
            .Append(Tween::MoveX(o, t, 4, 0.35f).SetLoops(3, LoopType::Yoyo))
            .Join(Tween::Scale(o, t, 2.0f, 0.5f))
            .AppendInterval(0.2f)
            .Append(Tween::LocalRotate(o, t, {0, 0, 90}, 0.3f))
            .InsertCallback(0.45f, [&s] { ++s.inserted; })
            .SetEase(Ease::InOutSine)
            .SetLoops(2)
            .OnComplete([&s] { ++s.completed; });
        Tween::MoveY(o, bob, 3, 0.35f).SetEase(Ease::Linear).SetLoops(5);
        engine->StepSeconds(seconds);
        // The results are copied out before the engine is destroyed, because the transforms belong
        // to it.
        s.x = t.Position().x;
        s.scale = t.LocalScale().x;
        s.angle = t.LocalEulerAngles().z;
        s.y = bob.Position().y;
        engine.reset();  // the fixture's engine is current again
        return s;
    };
    for (double seconds : {1.0, 2.0, 3.5}) {
        SCOPED_TRACE(seconds);
        const State slow = run(30, seconds), fast = run(240, seconds);
        EXPECT_NEAR(slow.x, fast.x, 1e-3);
        EXPECT_NEAR(slow.scale, fast.scale, 1e-3);
        EXPECT_NEAR(slow.angle, fast.angle, 1e-2);
        EXPECT_NEAR(slow.y, fast.y, 1e-3);
        EXPECT_EQ(slow.inserted, fast.inserted);
        EXPECT_EQ(slow.completed, fast.completed);
    }
    // By 3.5 s both have ended. Three yoyo loops leave x at 4, the inserted callback has run once
    // in each of the two loops, and completion has fired once.
    const State end = run(30, 3.5);
    EXPECT_NEAR(end.x, 4, 1e-4);
    EXPECT_NEAR(end.angle, 90, 1e-3);
    EXPECT_NEAR(end.y, 3, 1e-4);
    EXPECT_EQ(end.inserted, 2);
    EXPECT_EQ(end.completed, 1);
}

// Rules broken while building are logged and the offending item is adjusted or refused, without an
// exception.
TEST_F(SequenceTest, BuildingRules) {
    Transform& t = Target("t");
    TweenHandle loose = LinearX(t, 1, 0.1f);
    Sequence s = Sequence::Create(owner).Append(Tween::MoveY(owner, t, 1, 0.1f).SetLoops(-1));
    EXPECT_TRUE(log.Contains("infinite loops plays one loop"));
    Step();
    // The sequence has advanced once by now, so its timeline is closed to additions.
    s.Append(LinearX(t, 2, 0.1f));
    EXPECT_TRUE(log.Contains("cannot add to a sequence that has started"));
    Sequence late = Sequence::Create(owner).Append(loose);  // `loose` has advanced once already
    EXPECT_TRUE(log.Contains("only a fresh tween"));
    // A refused tween is not stopped. It keeps running by itself and ends after its own five
    // frames, counted from the first Step.
    EXPECT_TRUE(loose.IsPlaying());
    Step(3);
    EXPECT_TRUE(loose.IsActive());
    Step();
    EXPECT_FALSE(loose.IsActive());
    EXPECT_FALSE(s.IsActive());  // the nested loop played once
    EXPECT_FALSE(late.IsActive());
}

}  // namespace
