/*
 * Checks how tweens and sequences end, by completion, Complete, a kill or the destruction of their
 * target or owner, and what callbacks and handles do meanwhile. The tests build tweens on fixture
 * targets, advance the engine with Step in frames of 0.02 s, then compare positions and recorded
 * events. Mark makes a callback that records its name and the frame, as in "step@2", in the shared
 * event list. TakeEvents returns that list and empties it, and frame numbers run on through a
 * test, so a later block expects higher ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/Routine/Routine.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/WaitTween.h"

using namespace engine;
using namespace tween_test;

namespace {

class TweenLifetime : public TweenFixture {
protected:
    // Linear easing makes expected positions plain fractions: a move to 10 over 0.1 s stands at 2
    // after one frame.
    TweenHandle LinearX(Transform& t, float to, float d) { return Tween::MoveX(owner, t, to, d).SetEase(Ease::Linear); }
    TweenHandle LinearY(Transform& t, float to, float d) { return Tween::MoveY(owner, t, to, d).SetEase(Ease::Linear); }
    // All five slots marked with `prefix`.
    template <class H>
    H Marked(H handle, const std::string& prefix) {
        // The callbacks belong to the tween, not to the returned handle: callers drop the result
        // and still get the events.
        return handle.OnStart(Mark(prefix + "start"))
            .OnUpdate(Mark(prefix + "update"))
            .OnStepComplete(Mark(prefix + "step"))
            .OnComplete(Mark(prefix + "complete"))
            .OnKill(Mark(prefix + "kill"));
    }
};

TEST_F(TweenLifetime, CallbacksFireInContractOrder) {
    Transform& t = Target("t");
    // 0.04 s is two frames, so frame 2 holds the last update and the whole ending. A natural
    // completion fires OnKill too.
    Marked(LinearX(t, 1, 0.04f), "");
    Step(2);
    EXPECT_EQ(TakeEvents(), (Events{"start@1", "update@1", "update@2", "step@2", "complete@2", "kill@2"}));

    // A sequence's inner callbacks run while it advances, so "internal" falls between the
    // sequence's own start and update.
    Marked(Sequence::Create(owner).AppendInterval(0.02f).AppendCallback(Mark("internal")), "");
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"start@3", "internal@3", "update@3", "step@3", "complete@3", "kill@3"}));
}

TEST_F(TweenLifetime, LastAssignedCallbackWins) {
    Transform& t = Target("t");
    LinearX(t, 1, 0.02f).OnComplete(Mark("first")).OnComplete(Mark("second"));
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"second@1"}));
}

// A 0.08 s sequence: x to 10 over 0.04, a callback at 0.04, x to 20 over 0.04.
TEST_F(TweenLifetime, KillTable) {
    struct Row {
        std::string name;
        int framesBeforeKill;  // -1: killed from a callback, see `killFrom`
        std::string killFrom;  // "", "complete" or "internal"
        int completes, kills;
        float x;
    };
    // The expected x follows from the 0.02 s frame: one frame into the first leg gives 5, a kill
    // in the inner callback leaves 10. The last row kills a sequence that has already ended after
    // 4 frames, so its single OnKill came from the completion.
    const Row rows[] = {
        {"before start", 0, "", 0, 1, 0},
        {"mid-way", 1, "", 0, 1, 5},
        {"inside its own OnComplete", -1, "complete", 1, 1, 20},
        {"inside an internal callback", -1, "internal", 0, 1, 10},
        {"after completion", 4, "", 1, 1, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Transform& t = Target("t");
        int completes = 0, kills = 0;
        // Declared before it is assigned because the callbacks capture it by reference and kill
        // the sequence through it.
        Sequence s;
        s = Sequence::Create(owner)
                .Append(LinearX(t, 10, 0.04f))
                .AppendCallback([&] {
                    if (row.killFrom == "internal") s.Kill();
                    events.push_back("internal");  // the callback runs to its end; OnKill comes after it
                })
                .Append(LinearX(t, 20, 0.04f))
                .OnComplete([&] {
                    // The kill waits until this callback returns, so the completion is still
                    // counted, and OnKill fires once although both the kill and the completion
                    // lead to it.
                    if (row.killFrom == "complete") s.Kill();
                    ++completes;
                    events.push_back("complete");
                })
                .OnKill([&] {
                    ++kills;
                    events.push_back("kill");
                });
        if (row.framesBeforeKill >= 0) {
            Step(row.framesBeforeKill);
            s.Kill();
            EXPECT_EQ(kills, 1) << "a kill from outside fires OnKill at once";
        }
        // Five more frames, 0.1 s, outlast the 0.08 s sequence, so one that survived its kill
        // would move x or raise a counter.
        Step(5);
        EXPECT_EQ(completes, row.completes);
        EXPECT_EQ(kills, row.kills);
        EXPECT_NEAR(t.Position().x, row.x, 1e-4);
        EXPECT_FALSE(s.IsActive());
        if (row.killFrom == "internal") {
            EXPECT_EQ(TakeEvents(), (Events{"internal", "kill"}));
        } else if (row.killFrom == "complete") {
            EXPECT_EQ(TakeEvents(), (Events{"internal", "complete", "kill"}));
        }
        // Rows killed from outside do not take their events, which would otherwise leak into the
        // next row.
        events.clear();
    }
}

TEST_F(TweenLifetime, CompleteJumpsToTheEndAndSkipsCallbacksNotReached) {
    Transform& t = Target("t");
    Sequence s = Sequence::Create(owner)
                     .Append(LinearX(t, 10, 0.04f))
                     .AppendCallback(Mark("internal"))
                     .Append(Tween::MoveY(owner, t, 5, 0.04f))
                     .OnComplete(Mark("complete"))
                     .OnKill(Mark("kill"));
    Step();
    // Only half of the x leg has played. Complete writes the end values of both legs and fires
    // OnComplete and OnKill within the call, hence frame 1.
    s.Complete();
    EXPECT_EQ(t.Position(), (Vec3{10, 5, 0}));
    EXPECT_EQ(TakeEvents(), (Events{"complete@1", "kill@1"}));

    // An infinite yoyo completes at the end of its current loop; Kill(true) is Complete().
    Transform& u = Target("u");
    TweenHandle pulse = LinearX(u, 10, 0.04f).SetLoops(-1, LoopType::Yoyo).OnComplete(Mark("pulse complete"));
    // Three frames are 0.06 s: a forward loop of 0.04 s and half of the backward one, whose end is
    // the start value 0, not 10.
    Step(3);  // in the second, backward loop
    pulse.Kill(true);
    EXPECT_NEAR(u.Position().x, 0, 1e-5);
    EXPECT_EQ(TakeEvents(), (Events{"pulse complete@4"}));
    EXPECT_FALSE(pulse.IsActive());

    // From inside one of its own callbacks, Complete takes effect when that callback returns.
    Transform& v = Target("v");
    Sequence self;
    self = Sequence::Create(owner)
               .Append(LinearX(v, 1, 0.02f))
               .AppendCallback([&] {
                   self.Complete();
                   events.push_back("completing");
               })
               .AppendCallback(Mark("skipped"))
               .Append(LinearY(v, 2, 0.04f))
               .OnComplete(Mark("complete"))
               .OnKill(Mark("kill"));
    // One frame reaches the inner callback; the y leg then jumps to 2 without playing its 0.04 s.
    Step();
    EXPECT_EQ(v.Position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(TakeEvents(), (Events{"completing", "complete@5", "kill@5"}));
}

TEST_F(TweenLifetime, PauseHoldsValuesAndPlayResumes) {
    Transform& t = Target("t");
    TweenHandle h = LinearX(t, 10, 0.1f);
    Step();
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_TRUE(h.IsActive());
    // Time spent paused is not caught up: after Play the next frame gives 4, where five running
    // frames would have given 10.
    Step(3);
    EXPECT_NEAR(t.Position().x, 2, 1e-5);
    EXPECT_NEAR(h.Elapsed(), 0.02f, 1e-6);
    h.Play();
    EXPECT_TRUE(h.IsPlaying());
    Step();
    EXPECT_NEAR(t.Position().x, 4, 1e-5);
}

TEST_F(TweenLifetime, DestroyedTargetOrOwnerEndsTweensSilently) {
    struct Row {
        std::string name;
        std::function<void(Transform& target, Owner& tweenOwner)> start;
        bool destroyOwner;
    };
    const Row rows[] = {
        {"target of a move", [&](Transform& t, Owner& o) { Marked(Tween::MoveX(o, t, 10, 0.1f), ""); }, false},
        {"owner of a move", [&](Transform& t, Owner& o) { Marked(Tween::MoveX(o, t, 10, 0.1f), ""); }, true},
        {"target of a tween nested in a sequence",
         [&](Transform& t, Owner& o) {
             Transform& other = Target("other");
             // `other` is not destroyed, so this row shows that losing one nested target ends the
             // whole sequence.
             Marked(Sequence::Create(o).Append(Tween::MoveX(o, other, 5, 0.1f)).Join(Tween::MoveX(o, t, 10, 0.1f)), "");
         },
         false},
        {"owner of a float",
         [&](Transform&, Owner& o) {
             // This tween has no target object, only an owner. The setter records its writes, so a
             // write after the destruction would fail the row as well.
             Marked(
                 Tween::Float(
                     o, [] { return 0.0f; }, [&](float v) { events.push_back("set " + std::to_string(v)); }, 1, 0.1f),
                 "");
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Transform& t = Target("t");
        Owner& o = Create("o").AddComponent<Owner>();
        row.start(t, o);
        Step();
        // Drops the events of the first frame, so that the final check sees only what follows
        // Destroy.
        events.clear();
        engine::Destroy(row.destroyOwner ? static_cast<Object&>(o.GetGameObject()) : t.GetGameObject());
        // Pending during the next frame's tween phase: suspended (no OnUpdate); freed at its end; then killed
        // without a callback.
        Step(10);
        // Ten frames are twice the tween's length, so a survivor would have reported its
        // completion. The message is evaluated only on failure, so front() is not called on an
        // empty list.
        EXPECT_TRUE(events.empty()) << events.front();
        EXPECT_EQ(Engine().Get<TweenManager>().Count(), 0u);
    }
}

TEST_F(TweenLifetime, DestroyInsideACallbackDeliversNoFurtherCallbacks) {
    Transform& t = Target("t");
    LinearX(t, 10, 0.02f)
        .OnUpdate([&] {
            events.push_back("update");
            // The tween lasts one frame, so without this call OnComplete and OnKill would follow
            // in the same frame.
            engine::Destroy(t.GetGameObject());
        })
        .OnComplete(Mark("complete"))
        .OnKill(Mark("kill"));
    Step(3);
    EXPECT_EQ(TakeEvents(), (Events{"update"}));
}

TEST_F(TweenLifetime, TweensKeepRunningWhileTheirObjectsAreInactive) {
    Transform& t = Target("t");
    owner.GetGameObject().SetActive(false);
    t.GetGameObject().SetActive(false);
    LinearX(t, 10, 0.04f).OnComplete(Mark("complete"));
    Step(2);
    EXPECT_NEAR(t.Position().x, 10, 1e-5);
    EXPECT_EQ(TakeEvents(), (Events{"complete@2"}));
}

TEST_F(TweenLifetime, SequenceKilledByItsOwnCompletionOrByADisableItCauses) {
    // A completion hides an object whose OnDisable kills that same sequence.
    struct Hider : Component {
        Sequence* sequence = nullptr;
        // Runs inside the sequence's own callback, through SetActive(false), so the sequence must
        // stop before "after hide" and never report a completion.
        void OnDisable() override { sequence->Kill(); }
    };
    Hider& hider = Create("hider").AddComponent<Hider>();
    Sequence s = Sequence::Create(owner)
                     .AppendInterval(0.02f)
                     .AppendCallback([&] { hider.GetGameObject().SetActive(false); })
                     .AppendCallback(Mark("after hide"))
                     .OnComplete(Mark("complete"))
                     .OnKill(Mark("kill"));
    // OnDisable dereferences this pointer, so it is set before a Step can hide the object.
    hider.sequence = &s;
    Step(2);
    EXPECT_EQ(TakeEvents(), (Events{"kill@1"}));

    Sequence own;
    own = Sequence::Create(owner).AppendInterval(0.02f).OnComplete([&] {
        events.push_back("complete");
        // The sequence is already completing, so neither request adds anything: OnComplete is not
        // entered again and OnKill fires once.
        own.Kill();
        own.Complete();
    });
    own.OnKill(Mark("kill"));
    Step(2);
    EXPECT_EQ(TakeEvents(), (Events{"complete", "kill@3"}));
}

TEST_F(TweenLifetime, CallbacksMayCreateAndKillOtherTweens) {
    Transform& t = Target("t");
    Transform& u = Target("u");
    TweenHandle victim = LinearX(u, 10, 0.1f).OnKill(Mark("victim killed"));
    LinearX(t, 1, 0.02f).OnUpdate([&] {
        // Killing another tween takes effect at once, so its OnKill comes before "after kill"; a
        // tween's kill of itself waits for the callback to return.
        victim.Kill();
        events.push_back("after kill");
    });
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"victim killed@1", "after kill"}));
    // The victim was created first, so it advanced once before the kill.
    EXPECT_NEAR(u.Position().x, 2, 1e-5);
}

TEST_F(TweenLifetime, KillTweensOfTargetsOnly) {
    Transform& t = Target("t");
    auto& sprite = Create("s").AddComponent<FakeSprite>();
    LinearX(t, 1, 0.1f).OnKill(Mark("move"));
    Tween::Fade(owner, sprite, 0, 0.1f).OnKill(Mark("fade"));
    Sequence nested = Sequence::Create(owner).Append(LinearX(t, 1, 0.1f));
    // Counts the standalone move but not the one nested in a sequence, which stays active. An
    // owner is not a target, so it matches nothing. The events carry frame 0: OnKill fires even
    // for tweens that have not started.
    EXPECT_EQ(Tween::KillTweensOf(t), 1);
    EXPECT_EQ(Tween::KillTweensOf(sprite), 1);
    EXPECT_EQ(Tween::KillTweensOf(owner), 0);
    EXPECT_EQ(TakeEvents(), (Events{"move@0", "fade@0"}));
    EXPECT_TRUE(nested.IsActive());
}

TEST_F(TweenLifetime, HandlesAreWeakAndNestedOnesHaveNoControl) {
    // A handle to no tween accepts the control calls without effect and answers queries with false
    // or 0.
    TweenHandle empty;
    empty.Kill();
    empty.Complete();
    empty.Pause();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Elapsed(), 0);

    Transform& t = Target("t");
    TweenHandle inner = LinearX(t, 10, 0.04f);
    Sequence s = Sequence::Create(owner).Append(inner);
    // Once appended, the tween is driven by its sequence, so these calls change nothing: x is 5
    // after one frame, and both end after the second.
    inner.Kill();
    inner.Complete();
    Step();
    EXPECT_TRUE(inner.IsActive());
    EXPECT_NEAR(t.Position().x, 5, 1e-5);
    Step();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(s.IsActive());
}

class Waiter : public Component {
public:
    std::vector<int64_t> resumed;
    Routine Wait(TweenHandle tween) {
        co_await WaitTween(tween);
        resumed.push_back(GetEngine().FrameCount());
    }
};

TEST_F(TweenLifetime, WaitTweenResumesInTheRoutinesPhaseAfterTheTweenEnds) {
    Transform& t = Target("t");
    Waiter& waiter = Create("waiter").AddComponent<Waiter>();
    TweenHandle done = LinearX(t, 1, 0.04f);
    // Lasts 1 s, so within these three frames only the Kill below can end it.
    TweenHandle killed = LinearX(t, 1, 1);
    waiter.StartRoutine(waiter.Wait(done));
    waiter.StartRoutine(waiter.Wait(killed));
    waiter.StartRoutine(waiter.Wait(TweenHandle{}));
    // Waiting on an empty handle does not suspend: that routine has already finished within
    // StartRoutine, at frame 0.
    EXPECT_EQ(waiter.resumed, (std::vector<int64_t>{0}));
    Step(2);  // `done` completes in the tween phase of frame 2
    killed.Kill();
    Step();
    // Kill does not resume its waiter on the spot, which would have logged 2; both waiters go on
    // in frame 3.
    EXPECT_EQ(waiter.resumed, (std::vector<int64_t>{0, 3, 3}));
}

}  // namespace
