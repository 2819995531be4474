#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ToolScene.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonAnimation.h"

using namespace engine;
using namespace game;
using stations_test::ToolScene;

namespace {

class WaterPistol : public ToolScene {
protected:
    WaterPistol() { Build(); }

    // The water stage's start: the pistol, the jet and the spray particles, the pulse once the pistol is in.
    void Ready() {
        water->Pistol.SetPistol([this] { water->Pulsar.SetPulsar(); });
        water->Line.SetWaterLine();
        water->Effect.SetEffect();
        ASSERT_TRUE(StepUntil([&] { return water->Aim.IsDraggable; }, 2));
        Step();
    }
    Vec3 Aim() const { return water->Aim.GetTransform().Position(); }
    GameObject& Splash() const { return water->Line._waterTrans->GetGameObject(); }
    std::string SplashPlays() const {
        TrackEntry entry = Splash().GetComponent<SkeletonAnimation>()->AnimationState().GetCurrent(0);
        return entry ? entry.Animation().Name() : "-";
    }
    LineRenderer& Jet() const { return *water->Line.LineRenderer.Get(); }
    LineRenderer& Mask() const { return *water->Line._mask.Get(); }
    float TextureScale() const { return water->Line._waterMaterial->GetVector("_MainTex_ST").x; }
};

// The pistol is in, popped and calling back 0.8 s after SetPistol; it leaves and calls back after 1.1 s, or after
// a longer voice line's length.
TEST_F(WaterPistol, ArrivesAndLeavesOnTime) {
    double start = Now(), arrived = -1;
    water->Pistol.SetPistol([&] {
        arrived = Now();
        EXPECT_FALSE(water->Aim.IsDraggable);
    });
    ASSERT_TRUE(StepUntil([&] { return arrived >= 0; }, 2));
    EXPECT_NEAR(arrived - start, 0.8, 0.021);
    EXPECT_TRUE(water->Aim.IsDraggable);
    EXPECT_NEAR(Vec3::Distance(water->Body.Position(), water->Pistol._startTrans->Position()), 0, 1e-3f);
    for (auto [duraction, expected] : {std::pair{0.0f, 1.1}, {1.1f, 1.1}, {2.5f, 2.5}}) {
        SCOPED_TRACE(duraction);
        water->Body.GetGameObject().SetActive(true);
        double leave = Now(), gone = -1;
        water->Pistol.EndWaterPistol([&] { gone = Now(); }, duraction);
        EXPECT_FALSE(water->Aim.IsDraggable);
        ASSERT_TRUE(StepUntil([&] { return gone >= 0; }, 4));
        EXPECT_NEAR(gone - leave, expected, 0.021);
        EXPECT_FALSE(water->Body.GetGameObject().ActiveSelf());
        EXPECT_NEAR(Vec3::Distance(water->Body.Position(), water->Pistol._endTrans->Position()), 0, 1e-3f);
    }
}

// A press held still sprays (loop, collider, particles) but draws no jet and leaves the pistol unturned; moving
// draws the jet to the spray collider, turns the pistol towards it and plays the splash; the release ends the
// splash, shrinks the jet to nothing within 0.1 s and restarts the pulse at once.
TEST_F(WaterPistol, TheJetFollowsAMovingAimOnly) {
    Ready();
    EXPECT_TRUE(water->Pulsar.IsPulsing());
    Vec3 rest = Aim();
    Down(rest);
    Step();
    driver->HoldStill(0.2);
    EXPECT_EQ(LoopClip(), "air_generator_Wash");
    EXPECT_TRUE(LoopPlaying());
    EXPECT_TRUE(water->Spray.IsSpraying());
    EXPECT_TRUE(water->Effect._waterEffectFirst->IsPlaying());
    EXPECT_EQ(water->Effect._waterEffectFirst->GetTransform().LocalScale(), water->Effect._sizeParticle);
    EXPECT_FALSE(water->Pulsar.IsPulsing());
    EXPECT_EQ(water->Line.WaterDistance(), 0);
    EXPECT_FALSE(Splash().ActiveSelf());
    EXPECT_NEAR(water->Body.EulerAngles().z, 0, 1e-3f);

    Vec3 target = rest + Vec3{2, -1.5f, 0};
    Move(target);
    Step();
    Vec3 spray = water->Spray.GetTransform().Position();
    Vec3 nozzle = Jet().GetTransform().Position();
    EXPECT_NEAR(water->Line.WaterDistance(), Vec2::Distance({nozzle.x, nozzle.y}, {spray.x, spray.y}), 1e-3f);
    EXPECT_EQ(Jet().GetPositions(), Mask().GetPositions());
    EXPECT_EQ(Jet().GetPosition(1), (Vec3{0, water->Line.WaterDistance(), 1}));
    EXPECT_TRUE(Splash().ActiveSelf());
    EXPECT_EQ(SplashPlays(), "Idle");
    EXPECT_NEAR(Splash().GetTransform().Position().x, spray.x, 1e-4f);
    Vec3 toSpray = spray - water->Body.Position();
    EXPECT_NEAR(Vec3::Dot(water->Body.Up(), toSpray / toSpray.Length()), 1, 1e-3f) << "the pistol points at it";

    Up(target);
    Step();
    EXPECT_EQ(SplashPlays(), "End");
    EXPECT_TRUE(water->Pulsar.IsPulsing()) << "the water pulse restarts at the release";
    EXPECT_FALSE(LoopPlaying());
    EXPECT_FALSE(water->Spray.IsSpraying());
    EXPECT_EQ(water->Effect._waterEffectFirst->GetTransform().LocalScale(), (Vec3{0, 0, 0}));
    StepSeconds(0.1);
    EXPECT_EQ(water->Line.WaterDistance(), 0);
    EXPECT_EQ(Jet().GetPositions(), Mask().GetPositions());
}

// The jet's texture repeats once per 3 units beyond 6 units, else twice; both lines share every point, all on the
// nozzle for a jet of no length.
TEST_F(WaterPistol, TheJetsLengthSetsItsPointsAndTexture) {
    Jet().SetPositions({{0, 0.55f, 1}, {}, {}, {}, {}});
    for (auto [d, scale] : {std::pair{0.0f, 2.0f}, {5.0f, 2.0f}, {6.0f, 2.0f}, {9.0f, 3.0f}, {12.0f, 4.0f}}) {
        SCOPED_TRACE(d);
        water->Line.SetWaterDistance(d);
        EXPECT_FLOAT_EQ(TextureScale(), scale);
        EXPECT_EQ(Jet().GetPositions(), Mask().GetPositions());
        Vec3 end{0, d, 1}, p0{0, 0.55f, 1};
        for (int i = 1; i < 5; ++i) {
            Vec3 want = p0 + (end - p0) * (i / 4.0f);
            EXPECT_NEAR(Vec3::Distance(Jet().GetPosition(i), want), 0, 1e-5f) << i;
        }
    }
    water->Line.SetWaterDistance(0.55f);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(Jet().GetPosition(i), (Vec3{0, 0.55f, 1})) << "no length: on the nozzle";
}

}  // namespace
