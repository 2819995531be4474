#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ToolScene.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/stations/cleaning/EFoamPointComponent.h"

using namespace engine;
using namespace game;
using stations_test::ToolScene;

namespace {

class Brush : public ToolScene {
protected:
    Brush() { Build(); }

    // The brush stage's start: the brush comes in, its frames, particles and pulse start.
    void Ready() {
        brush->Brush.SetDrag({});
        brush->Rotate.SetBrushRotate();
        brush->Effect.SetBrushEffect();
        brush->Pulsar.SetPulsar();
        ASSERT_TRUE(StepUntil([&] { return brush->Handle.IsDraggable; }, 2));
        Step();
    }
    // A stage point shown as dirt at a world point, counting its reports.
    EFoamPointComponent& Point(Vec3 at) {
        GameObject& object = Create("Point");
        object.GetTransform().SetPosition(at);
        auto& sr = object.AddComponent<SpriteRenderer>();
        auto& trigger = object.AddComponent<CircleCollider2D>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(0.3f);
        auto& point = object.AddComponent<EFoamPointComponent>();
        point.Sr = &sr;
        point.SetVisuals(1, SpriteCatalog::Of(Engine()).Get("wash_foam"), true);
        point.Init([this] { ++reports; }, SpriteCatalog::Of(Engine()).Get("wash_stain"));
        return point;
    }
    Vec3 At() const { return brush->Handle.GetTransform().Position(); }
    float Rate() const { return brush->Effect._effect->RateOverTimeMultiplier(); }

    int reports = 0;
};

// The washcloth loop starts with the brush, lower while it rests; the whole arrival is eased in-sine, so its
// callback comes at about 0.518 s and the brush is ready at 0.75 s, at the target.
TEST_F(Brush, ArrivesWithTheLoopUnderOneEase) {
    double start = Now(), arrived = -1;
    brush->Brush.SetDrag([&] { arrived = Now(); });
    Step();
    EXPECT_EQ(LoopClip(), "auto_washcloth_Wash");
    EXPECT_FLOAT_EQ(LoopSource().Pitch(), 0.8f);
    EXPECT_TRUE(LoopPlaying());
    ASSERT_TRUE(StepUntil([&] { return brush->Handle.IsDraggable; }, 2));
    EXPECT_NEAR(arrived - start, 0.518, 0.021);
    EXPECT_NEAR(Now() - start, 0.75, 0.021);
    Vec3 target = brush->Brush._targetTrans->Position();
    EXPECT_NEAR(Vec3::Distance(At(), target), 0, 1e-3f);
    EXPECT_EQ(brush->Handle.StartPos, target);
    EXPECT_EQ(brush->Brush._brushTrans->LocalScale(), brush->Brush._brushSize);
}

// The brush follows the finger along x only and scrubs at full pitch; the release flies it back and lowers the
// loop again.
TEST_F(Brush, FollowsAlongXOnly) {
    Ready();
    Vec3 rest = At();
    Down(rest + Vec3{0.1f, 0.3f, 0});
    Step();
    EXPECT_NEAR(Vec3::Distance(At(), rest), 0, 1e-3f) << "no jump to the finger";
    EXPECT_TRUE(brush->Spray.IsSpraying());
    EXPECT_FLOAT_EQ(LoopSource().Pitch(), 1);
    Move(rest + Vec3{-3, 2, 0});
    driver->HoldStill(0.3);
    EXPECT_NEAR(At().x, rest.x - 3, 0.01f) << "each frame's follow step closes most of the gap";
    EXPECT_NEAR(At().y, rest.y, 1e-4f);
    EXPECT_TRUE(brush->Handle.Drag());
    Up(rest + Vec3{-3, 2, 0});
    Step();
    EXPECT_FALSE(brush->Spray.IsSpraying());
    EXPECT_FLOAT_EQ(LoopSource().Pitch(), 0.8f);
    StepSeconds(brush->Handle._timeRestartPosition);
    EXPECT_NEAR(Vec3::Distance(At(), rest), 0, 1e-3f);
}

// Soap particles: 10 at rest, 25 when held off the foam, 75 over stage points, and back to 10 within 0.05 s of a
// release over them.
TEST_F(Brush, SoapGrowsDenserOnFoam) {
    EFoamPointComponent& first = Point({1.5f, 0, 0});
    Point({2.2f, 0, 0});
    Ready();
    EXPECT_FLOAT_EQ(Rate(), 10);
    Vec3 rest = At();
    Down(rest);
    Step();
    StepSeconds(0.06);
    EXPECT_FLOAT_EQ(Rate(), 25);
    Move({1.8f, rest.y, 0});
    driver->HoldStill(0.3);
    EXPECT_FLOAT_EQ(Rate(), 75);
    EXPECT_EQ(brush->Bubbles.Effect(), 2);
    EXPECT_EQ(first.FoamType, FoamType::Brush);
    EXPECT_EQ(reports, 2);
    Up({1.8f, rest.y, 0});
    double released = Now();
    ASSERT_TRUE(StepUntil([&] { return Rate() == 10; }, 0.2));
    EXPECT_LE(Now() - released, 0.05);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Rate(), 10);
}

// The brush leaves still scrubbing: the points it passes turn to stains (reporting nothing once the stage has
// marked them); after 2 s the loop stops, it calls back, stops scrubbing and hides.
TEST_F(Brush, LeavesScrubbing) {
    EFoamPointComponent& passed = Point({-2, 0, 0});
    Ready();
    passed.Brush();
    bool gone = false;
    brush->Pulsar.EndPulsar();
    double start = Now();
    brush->Brush.BrushEnd([&] {
        gone = true;
        EXPECT_FALSE(LoopPlaying());
        EXPECT_TRUE(brush->Spray.IsSpraying());
    });
    EXPECT_FALSE(brush->Handle.IsDraggable);
    EXPECT_TRUE(brush->Spray.IsSpraying());
    ASSERT_TRUE(StepUntil([&] { return gone; }, 3));
    EXPECT_NEAR(Now() - start, 2, 0.021);
    EXPECT_EQ(passed.FoamType, FoamType::Brush);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(brush->Spray.IsSpraying());
    EXPECT_FALSE(LoopPlaying());
    EXPECT_FALSE(brush->Handle.GetGameObject().ActiveSelf());
}

// The pulse begins with a 1.5 s pause while the brush arrives; a hint that ends meanwhile adds no second pulse, so
// once a hint stops it the brush keeps its size.
TEST_F(Brush, ThePulseRunsOnce) {
    brush->Brush.SetDrag({});
    brush->Pulsar.SetPulsar();
    EXPECT_TRUE(brush->Pulsar.IsPulsing());
    Step(5);
    brush->Handle.OffTutor.Invoke();
    StepSeconds(2);
    brush->Handle.OnTutor.Invoke();
    EXPECT_FALSE(brush->Pulsar.IsPulsing());
    StepSeconds(0.3);
    float drift = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        drift = std::max(drift, std::abs(brush->Handle.GetTransform().LocalScale().x - 1));
    }
    EXPECT_LT(drift, 1e-4f);
}

// The head's frames step every _brushMinSpeed at rest and every _brushMaxSpeed while held, wrapping around.
TEST_F(Brush, FramesWrapAndSpeedUpWhileHeld) {
    brush->Rotate._brushMinSpeed = 0.1f;
    brush->Rotate._brushMaxSpeed = 0.04f;
    Ready();
    std::vector<int> frames, at;
    int last = brush->Rotate.Frame();
    for (int step = 0; step < 60 && frames.size() < 5; ++step) {
        Step();
        if (brush->Rotate.Frame() == last) continue;
        frames.push_back(last = brush->Rotate.Frame());
        at.push_back(step);
        EXPECT_EQ(brush->Rotate._brushRender->Sprite(), brush->Rotate._brushSprites[last]);
    }
    ASSERT_EQ(frames.size(), 5u);
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], (frames[i - 1] + 1) % 4);
        EXPECT_EQ(at[i] - at[i - 1], 5) << "0.1 s a frame";
    }
    Down(At());
    Step();
    int before = brush->Rotate.Frame();
    StepSeconds(0.4);
    EXPECT_EQ(brush->Rotate.Frame(), (before + 10) % 4);
}

}  // namespace
