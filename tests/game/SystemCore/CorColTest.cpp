#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Utils/CorCol.h"
#include "game/SystemCore/Scripts/Core/Utils/DoAfterSeconds.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

class Owner : public Component {};

class CorColTest : public testing_support::HeadlessEngine {
protected:
    // Routines started between frames see the last frame's time, as they would inside a frame: step once first.
    Owner& MakeOwner() {
        Step();
        return Create("owner").AddComponent<Owner>();
    }
    // Steps until `done` or `maxFrames`, returning the frames stepped.
    int StepFrames(const std::function<bool()>& done, int maxFrames) {
        int n = 0;
        while (!done() && n < maxFrames) {
            Step();
            ++n;
        }
        return n;
    }
};

TEST_F(CorColTest, DelayActionRunsOneFrameAfterTheDelayIsReached) {
    struct Row {
        float delay, frameTime;
        int frames;  // frames after the start frame
    };
    // 1 s at 1/60 s frames: the accumulated time first reaches 1 s in a later frame than the 60th because of float
    // rounding; the action comes one frame after that.
    const Row rows[] = {{0.1f, 0.02f, 6}, {0.0f, 0.02f, 1}, {-1.0f, 0.02f, 1}, {0.05f, 0.1f, 1}};
    for (const Row& row : rows) {
        Engine().SetFrameTime(row.frameTime);
        Step();
        Owner& owner = MakeOwner();
        bool ran = false;
        owner.StartRoutine(CorCol::DelayAction(row.delay, [&] { ran = true; }));
        EXPECT_FALSE(ran);
        EXPECT_EQ(StepFrames([&] { return ran; }, 500), row.frames) << row.delay;
    }
}

TEST_F(CorColTest, DelayActionOfOneSecondAtSixtyFramesPerSecond) {
    Engine().SetFrameTime(1.0f / 60);
    Owner& owner = MakeOwner();  // the start frame counts: 1/60 s
    bool ran = false;
    owner.StartRoutine(CorCol::DelayAction(1, [&] { ran = true; }));
    int frames = StepFrames([&] { return ran; }, 500);
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 61);
}

TEST_F(CorColTest, LerpValueRisesToExactlyMaxThenCompletesAFrameLater) {
    Owner& owner = MakeOwner();
    std::vector<float> values;
    int completedAfter = -1;
    owner.StartRoutine(CorCol::LerpValue(
        0.1f, [&](float v) { values.push_back(v); }, 10, 20, [&] { completedAfter = static_cast<int>(values.size()); }));
    Step(10);
    ASSERT_GE(values.size(), 5u);
    EXPECT_FLOAT_EQ(values.back(), 20);
    EXPECT_NEAR(values.front(), 12, 1e-4);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
    EXPECT_EQ(completedAfter, static_cast<int>(values.size()));
}

TEST_F(CorColTest, LerpValue01ReportsMoreThanOneAfterALongLastFrame) {
    Owner& owner = MakeOwner();
    std::vector<float> values;
    bool done = false;
    owner.StartRoutine(CorCol::LerpValue01(0.05f, [&](float v) { values.push_back(v); }, [&] { done = true; }));
    Step(2);  // 0.4 in the start frame, then 0.8, 1.2
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values.back(), 1.2f, 1e-4);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

TEST_F(CorColTest, IncrementValueKeepsGoing) {
    Owner& owner = MakeOwner();
    float last = 0;
    owner.StartRoutine(CorCol::IncrementValue(0.5f, [&](float v) { last = v; }, nullptr));
    Step(49);  // the start frame plus 49 frames: 50 x 0.02 s = twice timeTo1
    EXPECT_NEAR(last, 2.0f, 1e-3);
    Step(10);
    EXPECT_GT(last, 2.3f);
}

TEST_F(CorColTest, ARoutineStopsSilentlyWhenAnotherSceneBecomesActive) {
    Engine().Scenes().Register(1, "Other", [](engine::Engine&, Scene&) {});
    Owner& owner = MakeOwner();
    Engine().DontDestroyOnLoad(owner.GetGameObject());
    bool ran = false;
    std::vector<float> values;
    owner.StartRoutine(CorCol::DelayAction(0.2f, [&] { ran = true; }));
    owner.StartRoutine(CorCol::IncrementValue(1, [&](float v) { values.push_back(v); }, nullptr));
    Engine().Scenes().LoadScene(1);
    Step();
    size_t reported = values.size();
    Step(20);
    EXPECT_FALSE(ran);
    EXPECT_EQ(values.size(), reported + 1);  // the first frame in the new scene still reports, then it ends
}

TEST_F(CorColTest, DoAfterSecondsWaitsGameTime) {
    Owner& owner = MakeOwner();
    int calls = 0;
    owner.StartRoutine(Tolmar::Core::DoAfterSeconds(&owner, [&] { ++calls; }, 0.1f));
    Step(4);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    Step(5);
    EXPECT_EQ(calls, 1);
}

}  // namespace
