/*
 * Plays animations of the test rig frame by frame and compares the callbacks and poses with
 * results worked out by hand. Play() from the fixture sets an animation on track 0 and records its
 * callbacks as text in `calls`, so order and frame number are checked together. Callbacks are
 * queued and then drained, which lets a handler replace an entry or destroy its skeleton halfway;
 * the table fixes what still arrives in those cases. The later tests cover errors, track time,
 * expired handles and mixing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "SkeletonFixture.h"
#include "engine/Skeleton/SkeletonError.h"

using namespace engine;

namespace {

class AnimationStateTest : public SkeletonFixture {};

struct DispatchCase {
    const char* name;
    // Runs before the first frame, with skeletons "A" and "B".
    std::function<void(AnimationStateTest&, SkeletonAnimation& a, SkeletonAnimation& b)> setup;
    // Frames stepped after the setup. A setup may step frames of its own, and those count in the
    // numbers of `expected` too.
    int frames;
    // Each call reads as frame, callback, skeleton and animation, with frames counted from 1.
    // Events add their own name.
    std::vector<std::string> expected;
};

TEST_F(AnimationStateTest, CallbacksArriveInOrder) {
    // A frame lasts 0.02 s. At time scale 12 that makes 0.24 s of track time, enough for two whole
    // loops and the first event of a third.
    std::vector<DispatchCase> cases = {
        {"a non-looping entry completes once and holds",
         [](auto& t, auto& a, auto&) { t.Play(a, "Once", false); },
         8,
         {"1 Start A:Once", "1 Event Zero_event of A:Once", "5 Event End_event of A:Once", "5 Complete A:Once"}},
        {"a looping entry crosses two loops in one long frame, in time order",
         [](auto& t, auto& a, auto&) { t.Play(a, "Loop", true, 12); },
         1,
         {"1 Start A:Loop", "1 Event Goes_event of A:Loop", "1 Event End_event of A:Loop", "1 Complete A:Loop",
          "1 Event Goes_event of A:Loop", "1 Event End_event of A:Loop", "1 Complete A:Loop",
          "1 Event Goes_event of A:Loop"}},
        {"time scale 0 holds the first pose and never completes",
         [](auto& t, auto& a, auto&) { t.Play(a, "Once", false, 0); },
         20,
         {"1 Start A:Once", "1 Event Zero_event of A:Once"}},
        {"a looping entry of no length completes once per update",
         [](auto& t, auto& a, auto&) { t.Play(a, "Empty", true); },
         3,
         {"1 Start A:Empty", "1 Complete A:Empty", "2 Complete A:Empty", "3 Complete A:Empty"}},
        {"set inside Complete: the old entry ends in the same drain, the new one starts next frame",
         [](auto& t, auto& a, auto&) {
             // Complete comes in frame 5, long after this statement, so the handler has to stay
             // attached; Release() gives up the handle that Add returned.
             t.Play(a, "Once", false).Complete().Add([&t, &a](TrackEntry) { t.Play(a, "Idle", true); }).Release();
         },
         6,
         {"1 Start A:Once", "1 Event Zero_event of A:Once", "5 Event End_event of A:Once", "5 Complete A:Once",
          "5 End A:Once", "6 Start A:Idle"}},
        {"set inside an Event: the replaced entry's queued Complete is dropped",
         [](auto& t, auto& a, auto&) {
             t.Play(a, "Once", false)
                 .Event()
                 .Add([&t, &a](TrackEntry, const SkeletonEvent& e) {
                     // The handler also receives Zero_event in frame 1. Without the name test it
                     // would replace "Once" there, and End_event would never be reached.
                     if (e.Name() == "End_event") t.Play(a, "Idle", true);
                 })
                 .Release();
         },
         6,
         {"1 Start A:Once", "1 Event Zero_event of A:Once", "5 Event End_event of A:Once", "5 End A:Once",
          "6 Start A:Idle"}},
        {"set on another state inside Start: its replaced entry only ends, the new one starts next frame",
         [](auto& t, auto& a, auto& b) {
             // "Idle" is already set on B when A's Start handler replaces it, so it loses its own
             // Start and reports just an End.
             t.Play(b, "Idle", true);
             t.Play(a, "Once", false).Start().Add([&t, &b](TrackEntry) { t.Play(b, "Loop", true); }).Release();
         },
         2,
         {"1 Start A:Once", "1 Event Zero_event of A:Once", "1 End B:Idle", "2 Start B:Loop"}},
        {"replaced outside the phase: End at the next update, before the new Start",
         [](auto& t, auto& a, auto&) {
             t.Play(a, "Loop", true);
             // These two frames are frames 1 and 2, so the single frame of this case is number 3.
             t.Engine().Step(2);
             t.Play(a, "Idle", true);
         },
         1,
         {"1 Start A:Loop", "2 Event Goes_event of A:Loop", "3 End A:Loop", "3 Start A:Idle"}},
        {"replaced before its first update: it only ends",
         [](auto& t, auto& a, auto&) {
             t.Play(a, "Once", false);
             t.Play(a, "Idle", true);
         },
         1,
         {"1 End A:Once", "1 Start A:Idle"}},
        {"playing the animation already playing makes a new entry",
         [](auto& t, auto& a, auto&) {
             t.Play(a, "Idle", true);
             t.Engine().Step();
             t.Play(a, "Idle", true);
         },
         1,
         {"1 Start A:Idle", "2 End A:Idle", "2 Start A:Idle"}},
        {"a destroyed skeleton gets no further callbacks",
         [](auto& t, auto& a, auto&) {
             // The Zero_event due in the same frame is lost as well. The handler runs once, so the
             // reference to the skeleton is not used after the destruction.
             t.Play(a, "Once", false).Start().Add([&a](TrackEntry) { Destroy(a.GetGameObject()); }).Release();
         },
         3,
         {"1 Start A:Once"}},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // A new engine makes frame numbers start at 1 again. It also needs its asset root before
        // the first skeleton is made.
        Restart();
        SkeletonLibrary::Of(Engine()).SetAssetRoot(GARAGE_SOURCE_ASSETS);
        SkeletonAnimation& a = NewSkeleton("A");
        SkeletonAnimation& b = NewSkeleton("B");
        c.setup(*this, a, b);
        Step(c.frames);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(AnimationStateTest, AThrowingHandlerIsLoggedAndTheQueueGoesOn) {
    // With fail-fast off, the exception goes to the log and Step returns normally.
    Engine().SetFailFast(false);
    SkeletonAnimation& a = NewSkeleton("A");
    Play(a, "Once", false).Start().Add([](TrackEntry) { throw std::runtime_error("boom"); }).Release();
    Step();
    // The fixture's recorder was attached first, so Start is listed although a later handler
    // throws. Zero_event behind it shows that the drain went on.
    EXPECT_EQ(calls, (std::vector<std::string>{"1 Start A:Once", "1 Event Zero_event of A:Once"}));
    EXPECT_TRUE(log.Contains("Exception in TrackEntry.Start"));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(AnimationStateTest, UnknownNameOrTrackThrowsBeforeAnythingChanges) {
    SkeletonAnimation& a = NewSkeleton("A");
    TrackEntry playing = Play(a, "Idle", true);
    // Names are matched by case, and track 1 is refused. Either throw must leave the playing entry
    // alone, so the log below holds its Start and no End.
    EXPECT_THROW(a.AnimationState().SetAnimation(0, "idle", true), SkeletonError);
    EXPECT_THROW(a.AnimationState().SetAnimation(1, "Idle", true), SkeletonError);
    EXPECT_EQ(a.AnimationState().GetCurrent(0), playing);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"1 Start A:Idle"}));
}

TEST_F(AnimationStateTest, TrackEntryTimeScaleAndTrackTime) {
    SkeletonAnimation& a = NewSkeleton("A");
    TrackEntry entry = Play(a, "Idle", true, 0.5f);
    Step(4);
    // Four frames of 0.02 s at half speed make 0.04 s.
    EXPECT_NEAR(entry.TrackTime(), 0.04f, 1e-6);
    entry.SetTimeScale(2);
    Step();
    // The new scale counts from here on and leaves earlier time alone: 0.04 + 0.02 * 2 = 0.08.
    EXPECT_NEAR(entry.TrackTime(), 0.08f, 1e-6);
    EXPECT_EQ(entry.Animation().Name(), "Idle");
    EXPECT_TRUE(entry.Loop());
}

TEST_F(AnimationStateTest, EndedEntryHandleExpires) {
    SkeletonAnimation& a = NewSkeleton("A");
    TrackEntry first = Play(a, "Once", false);
    Step();
    Play(a, "Idle", true);
    Step();
    // The entry ended in frame 2. Its handle now tests false and throws when read, so a kept
    // handle should be tested first.
    EXPECT_FALSE(first);
    EXPECT_THROW(first.TimeScale(), SkeletonError);
    // The track is empty at once, but the End callback waits for the next update, frame 3.
    a.AnimationState().ClearTracks();
    EXPECT_FALSE(a.AnimationState().GetCurrent(0));
    Step();
    EXPECT_EQ(calls.back(), "3 End A:Idle");
}

// The mixed-out entry keeps moving but fires nothing; the pose blends over the state's own default mix.
TEST_F(AnimationStateTest, DefaultMixCrossfadesAndBelongsToTheState) {
    SkeletonAnimation& a = NewSkeleton("A");
    SkeletonAnimation& b = NewSkeleton("B");
    a.AnimationState().Data().DefaultMix = 0.1f;
    EXPECT_EQ(b.AnimationState().Data().DefaultMix, 0.0f);
    Play(a, "Idle", true);
    Step(6);  // "Idle" turns the body 40 degrees over 0.2 s: 24 degrees at 0.12 s
    EXPECT_NEAR(a.Skeleton().FindBone("body")->rotation, 24.0f, 1e-3);
    Play(a, "Loop", true);
    Step();  // "Idle" moves on to 28 degrees; 0.02 s of the 0.1 s mix takes a fifth of the way back to the setup pose
    EXPECT_NEAR(a.Skeleton().FindBone("body")->rotation, 28.0f * 0.8f, 1e-3);
    // Eleven frames, 0.22 s, have passed since the change, well beyond the 0.1 s mix. "Idle" has
    // no share left, and "Loop" leaves the body at its setup rotation of 0.
    Step(10);
    EXPECT_EQ(a.Skeleton().FindBone("body")->rotation, 0.0f);
    std::vector<std::string> idle;
    for (const std::string& call : calls) {
        // "Loop" keeps adding its own calls, so the list is cut down to "Idle". Its End comes in
        // frame 7, when the mix begins, and not when it is over.
        if (call.ends_with("A:Idle")) idle.push_back(call);
    }
    EXPECT_EQ(idle, (std::vector<std::string>{"1 Start A:Idle", "7 End A:Idle"}));
}

}  // namespace
