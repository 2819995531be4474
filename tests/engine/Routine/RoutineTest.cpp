/*
 * Checks coroutine routines and timed invokes frame by frame. Runner's routines record text in
 * steps, some with the frame number, and a Guard among a routine's locals counts its cleanup.
 * Tests start a routine, which runs at once up to its first wait, then step the engine and compare
 * the records. Invokes belong to an owner too but differ in one rule: deactivating the owner ends
 * a routine, while an invoke still fires.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Routine/Invoker.h"
#include "engine/Routine/Routine.h"
#include "engine/Routine/RoutineRunner.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

// Counts destructor runs of a routine's locals: a stopped routine must clean up exactly once.
struct Guard {
    int* count;
    ~Guard() { ++*count; }
};

class Runner : public Component {
public:
    std::vector<std::string> steps;
    int cleanups = 0;
    RoutineHandle handle;

    Routine WaitThenMark(float seconds) {
        // Lives in the coroutine's frame, so it is destroyed when the body ends or when the
        // suspended routine is discarded, whichever comes first.
        Guard g{&cleanups};
        steps.push_back("begin@" + std::to_string(Time::FrameCount()));
        co_await WaitSeconds(seconds);
        steps.push_back("end@" + std::to_string(Time::FrameCount()));
    }
    Routine StopsItself() {
        Guard g{&cleanups};
        steps.push_back("a");
        // The first step runs inside StartRoutine(), before the test has stored its result in
        // handle, so the stop has to wait for a later step.
        co_await NextFrame();
        StopRoutine(handle);
        steps.push_back("b");  // the current step runs on to its next suspension
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine Child() {
        steps.push_back("child begin");
        co_await NextFrame();
        steps.push_back("child end");
    }
    Routine Parent() {
        steps.push_back("parent begin");
        co_await Child();
        steps.push_back("parent end@" + std::to_string(Time::FrameCount()));
    }
    Routine Throws() {
        // Suspending first makes the exception leave a later step rather than the call to
        // StartRoutine().
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
};

class RoutineTest : public testing_support::HeadlessEngine {
protected:
    Runner& MakeRunner() { return Create("runner").AddComponent<Runner>(); }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndWaitsCountLaterFrames) {
    struct Row {
        float seconds;
        float frameTime;
        int resumeFrame;  // frames after the start frame
    };
    // 1 s at 60 fps: the 60th later frame; 0 (and less) resumes in the next frame.
    const Row rows[] = {{1.0f, 1.0f / 60, 60}, {0.1f, 0.02f, 5}, {0.0f, 0.02f, 1}, {-1.0f, 0.02f, 1}, {0.05f, 0.1f, 1}};
    for (const Row& row : rows) {
        Engine().SetFrameTime(row.frameTime);
        Step();
        Runner& r = MakeRunner();
        int64_t startFrame = Engine().FrameCount();
        r.StartRoutine(r.WaitThenMark(row.seconds));
        ASSERT_EQ(r.steps.size(), 1u);
        int frames = 0;
        // The limit of 1000 frames turns a routine that never resumes into a failed check instead
        // of an endless loop.
        while (r.steps.size() < 2 && frames < 1000) {
            Step();
            ++frames;
        }
        EXPECT_EQ(r.steps.back(), "end@" + std::to_string(startFrame + row.resumeFrame)) << row.seconds;
        EXPECT_EQ(r.cleanups, 1);
    }
}

TEST_F(RoutineTest, StopTable) {
    enum class How { Handle, Inside, Deactivate, Destroy };
    for (How how : {How::Handle, How::Inside, How::Deactivate, How::Destroy}) {
        Runner& r = MakeRunner();
        // In the Destroy case r dangles once the steps below have run, so that branch looks only
        // at this weak reference and the copied count.
        WeakRef<Runner> ref(&r);
        r.handle = r.StartRoutine(how == How::Inside ? r.StopsItself() : r.WaitThenMark(10));
        // For Inside this step performs the stop; the other routines are still waiting and get
        // stopped from outside below.
        Step();
        switch (how) {
            case How::Handle: r.StopRoutine(r.handle); break;
            case How::Inside: break;
            case How::Deactivate: r.GetGameObject().SetActive(false); break;
            case How::Destroy: Destroy(r.GetGameObject()); break;
        }
        // Copied before further steps, so that progress made after the stop shows up as a
        // difference.
        int cleanupsAfterStop = r.cleanups;
        auto stepsAfterStop = r.steps;
        Step(3);
        if (how == How::Destroy) {
            EXPECT_EQ(ref.Get(), nullptr);
            EXPECT_EQ(cleanupsAfterStop, 0);  // freed with the owner at the pass
            continue;
        }
        EXPECT_EQ(r.cleanups, 1) << static_cast<int>(how);
        EXPECT_EQ(r.steps, stepsAfterStop);
        if (how == How::Inside) {
            EXPECT_EQ(r.steps, (std::vector<std::string>{"a", "b"}));
        }
        if (how == How::Deactivate) {
            r.GetGameObject().SetActive(true);
            Step(3);
            EXPECT_EQ(r.steps, stepsAfterStop);  // never resumes after reactivation
        }
    }
}

TEST_F(RoutineTest, StartOnInactiveOwnerLogsAndDoesNotRun) {
    Runner& r = MakeRunner();
    r.GetGameObject().SetActive(false);
    // Calling WaitThenMark() only creates the coroutine; its first step would run in a successful
    // start.
    RoutineHandle h = r.StartRoutine(r.WaitThenMark(1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(r.steps.empty());
    EXPECT_EQ(r.cleanups, 0);  // the body never began
    EXPECT_TRUE(log.Contains("Routine not started"));
}

TEST_F(RoutineTest, AwaitedRoutineRunsNestedAndTheParentGoesOnInTheSameStep) {
    Runner& r = MakeRunner();
    int64_t start = Engine().FrameCount();
    // Only the parent is started; awaiting Child() runs the child's first step within the same
    // call.
    r.StartRoutine(r.Parent());
    EXPECT_EQ(r.steps, (std::vector<std::string>{"parent begin", "child begin"}));
    Step();
    EXPECT_EQ(r.steps.back(), "parent end@" + std::to_string(start + 1));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    Engine().SetFailFast(false);
    Runner& r = MakeRunner();
    RoutineHandle h = r.StartRoutine(r.Throws());
    Step();
    EXPECT_FALSE(Engine().Routines().IsRunning(h));
    EXPECT_TRUE(log.Contains("routine failed"));
}

TEST_F(RoutineTest, InvokesSurviveDeactivationAndDieWithTheOwner) {
    Runner& r = MakeRunner();
    int calls = 0;
    Engine().Invokes().Invoke(r, 0.1f, [&] { ++calls; });
    r.GetGameObject().SetActive(false);
    StepSeconds(0.1);
    EXPECT_EQ(calls, 1);

    Engine().Invokes().Invoke(r, 0.1f, [&] { ++calls; });
    Destroy(r.GetGameObject());
    // The second invoke was due after 0.1 s, but its owner is gone by then, so calls stays at 1.
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, ZeroDelayInvokeRunsThisFrameBeforeTheServiceElseNextFrame) {
    Runner& r = MakeRunner();
    std::vector<int64_t> frames;
    // Scheduled between frames, the outer call runs in the next step, frame now + 1. The inner one
    // is scheduled while invokes are being served, so it waits for the following frame, now + 2,
    // instead of running again in the same one.
    Engine().Invokes().Invoke(r, 0, [&] {
        frames.push_back(Engine().FrameCount());
        Engine().Invokes().Invoke(r, 0, [&] { frames.push_back(Engine().FrameCount()); });
    });
    int64_t now = Engine().FrameCount();
    Step();
    Step();
    EXPECT_EQ(frames, (std::vector<int64_t>{now + 1, now + 2}));
}

TEST_F(RoutineTest, RepeatingInvokeCatchesUpOnePerElapsedPeriod) {
    Runner& r = MakeRunner();
    int calls = 0;
    Engine().Invokes().InvokeRepeating(r, 0, 0.1f, [&] { ++calls; });
    Engine().SetFrameTime(0.25f);
    Step();  // t = 0.25: calls at 0, 0.1, 0.2
    EXPECT_EQ(calls, 3);
}

TEST_F(RoutineTest, RepeatingInvokeStopsCatchingUpOnceACallDestroysItsOwner) {
    Runner& r = MakeRunner();
    int calls = 0;
    Engine().Invokes().InvokeRepeating(r, 0, 0.1f, [&] {
        ++calls;
        Destroy(r.GetGameObject());
    });
    // Calls are due at 0, 0.1 and 0.2, so the owner has to be checked between them and not just
    // once per step.
    Engine().SetFrameTime(0.25f);
    Step();  // three calls due; the first marks the owner
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, DelayedDestroySurvivesDeactivation) {
    GameObject& go = Create("x");
    WeakRef<GameObject> ref(&go);
    Destroy(go, 0.5f);
    go.SetActive(false);
    // The deletion is due at 0.5 s: the object exists at 0.4 s and is gone at 0.6 s, although it
    // was inactive throughout.
    StepSeconds(0.4);
    EXPECT_NE(ref.Get(), nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
