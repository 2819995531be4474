/*
 * Checks how the world and the UI skeleton components build their skeleton and when they advance
 * it. Initialize(false) keeps what is already built, while Initialize(true) replaces it together
 * with its animation state, even from a callback of the old state. Track time moves on only while
 * the object is active and the component enabled.
 */
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/Skeleton/SkeletonGraphic.h"

using namespace engine;

namespace {

class SkeletonComponentTest : public SkeletonFixture {};

TEST_F(SkeletonComponentTest, WorldSkeletonBuildsOnceWithoutOverwrite) {
    SkeletonAnimation& s = NewSkeleton("A");
    TrackEntry entry = Play(s, "Idle", true);
    Skeleton* built = &s.Skeleton();
    s.Initialize(false);
    // The same address and the same current entry show that nothing was rebuilt or restarted.
    EXPECT_EQ(&s.Skeleton(), built);
    EXPECT_EQ(s.AnimationState().GetCurrent(0), entry);
}

// A UI skeleton rebuilt from inside its own callback (a launcher replaying on completion): the old entries go
// silently, and the new state plays from the next frame.
TEST_F(SkeletonComponentTest, UiSkeletonRebuildInsideItsOwnCallbackDropsOldEntriesSilently) {
    auto& ui = Create("Paw").AddComponent<SkeletonGraphic>();
    ui.SkeletonDataAsset = Rig();
    ui.Initialize(true);
    auto play = [&](const char* name) {
        TrackEntry e = ui.AnimationState().SetAnimation(0, name, false);
        // The name is captured by value because `play` has returned by the time the callback runs.
        e.Start().Add([&, name](TrackEntry) { calls.push_back(std::string("Start ") + name); }).Release();
        e.End().Add([&, name](TrackEntry) { calls.push_back(std::string("End ") + name); }).Release();
        return e;
    };
    play("Once")
        .Complete()
        .Add([&](TrackEntry) {
            ui.Initialize(true);
            play("Idle");
        })
        .Release();
    // "Once" completes in frame 5, so the sixth frame is the one that starts "Idle".
    Step(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"Start Once", "Start Idle"}));
}

TEST_F(SkeletonComponentTest, InactiveOrDisabledSkeletonsDoNotAdvance) {
    SkeletonAnimation& s = NewSkeleton("A");
    TrackEntry entry = Play(s, "Idle", true);
    Step();
    s.GetGameObject().SetActive(false);
    Step(3);
    s.GetGameObject().SetActive(true);
    s.SetEnabled(false);
    Step(3);
    // The six paused frames add nothing and are not caught up later.
    EXPECT_NEAR(entry.TrackTime(), 0.02f, 1e-6);
    s.SetEnabled(true);
    Step();
    EXPECT_NEAR(entry.TrackTime(), 0.04f, 1e-6);
}

}  // namespace
