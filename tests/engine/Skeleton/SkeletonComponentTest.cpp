#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Skeleton/SkeletonGraphic.h"

using namespace engine;

namespace {

class SkeletonComponentTest : public SkeletonFixture {};

TEST_F(SkeletonComponentTest, WorldSkeletonBuildsOnceWithoutOverwrite) {
    SkeletonAnimation& s = NewSkeleton("A");
    TrackEntry entry = Play(s, "Idle", true);
    Skeleton* built = &s.Skeleton();
    s.Initialize(false);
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
    EXPECT_NEAR(entry.TrackTime(), 0.02f, 1e-6);
    s.SetEnabled(true);
    Step();
    EXPECT_NEAR(entry.TrackTime(), 0.04f, 1e-6);
}

// The rig's body (120 x 80 at its bone, 50 up) and hat (60 x 30, tinted by its slot's alpha) at the object's
// transform, in slot order, through the renderer the world draws.
TEST_F(SkeletonComponentTest, WorldSkeletonDrawsEachAttachedSlotAtItsBone) {
    SkeletonAnimation& s = NewSkeleton("A");
    s.GetTransform().SetPosition({1, 2, 0});
    s.SetColor({1, 1, 1, 0.5f});
    DrawList out;
    s.Draw(out);
    ASSERT_EQ(out.Items().size(), 2u);
    const DrawItem& body = out.Items()[0];
    EXPECT_EQ(body.texture, SpriteCatalog::Of(Engine()).Get("rig_body"));
    ASSERT_EQ(body.vertices.size(), 4u);
    EXPECT_NEAR(body.vertices[0].position.x, 0.4f, 1e-5);
    EXPECT_NEAR(body.vertices[0].position.y, 2.1f, 1e-5);
    EXPECT_NEAR(body.vertices[2].position.x, 1.6f, 1e-5);
    EXPECT_NEAR(body.vertices[2].position.y, 2.9f, 1e-5);
    EXPECT_FLOAT_EQ(body.vertices[0].color.a, 0.5f);
    EXPECT_NEAR(out.Items()[1].vertices[0].color.a, 0.5f * 0xC0 / 255.0f, 1e-5);
    Bounds b = s.Bounds();
    EXPECT_NEAR(b.Min().x, 0.4f, 1e-5);
    EXPECT_NEAR(b.Min().y, 2.1f, 1e-5);
    EXPECT_GT(b.Max().y, 2.9f);  // the hat sits above the body

    s.Skeleton().Slots()[1].attachment = nullptr;
    DrawList bodyOnly;
    s.Draw(bodyOnly);
    EXPECT_EQ(bodyOnly.Items().size(), 1u);
}

}  // namespace
