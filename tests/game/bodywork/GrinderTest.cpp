#include <gtest/gtest.h>

#include <cmath>

#include "DerustScene.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/stations/bodywork/kit/RevealLayer.h"

namespace paint_test {

using namespace game;

class GrinderTest : public DerustScene {
protected:
    // The on-demand derust station on a passenger car whose stains are `stains` spread-out positions, its grinder
    // waiting.
    void ReadyGrinder(int stains) {
        Build();
        StartVisit();
        Step();
        SpreadStains(stains);
        StartMade("DerustModuleDynamic");
        WaitForGrinder();
    }
    int Sparks() const {
        int count = 0;
        for (const auto& ref : Grinder()._particles) count += ref->ParticleCount();
        return count;
    }
};

// The share is a single-precision sum of 1 / stains against 0.85: 17 of 20, 9 of 10, and all 6 of 6 (5/6 stays
// below). The step ends once, inside the touch; the stain that crossed the threshold still throws its 50 sparks on
// each system, after the station has gone on to its finish, and stains touched later count for nothing.
TEST_F(GrinderTest, TheStepEndsOnceAtTheThresholdAndTheLastStainStillSparks) {
    struct Row {
        int stains;
        int endsAt;
    };
    for (Row row : {Row{20, 17}, Row{10, 9}, Row{6, 6}}) {
        SCOPED_TRACE(row.stains);
        ReadyGrinder(row.stains);
        GrabGrinder();
        EXPECT_EQ(GrindStains(row.endsAt - 1), row.endsAt - 1);
        EXPECT_EQ(Grinding().CurrentStep(), 2);
        StepSeconds(0.5);  // the sparks so far have died out
        ASSERT_EQ(Sparks(), 0);
        GrindStains(1);
        EXPECT_EQ(Grinding().CurrentStep(), 3);
        EXPECT_TRUE(GrinderPart().IsUsed);
        EXPECT_EQ(Sparks(), 50 * static_cast<int>(Grinder()._particles.size()));
        EXPECT_EQ(StainsCleaned(), row.stains);  // the finish switched every stain off
        GrindStains();
        EXPECT_EQ(Grinding().CurrentStep(), 3);
        LetGo();
        TearDown();
        Restart();
    }
}

// Clear before the threshold runs the completion without ending the step: the grinder is locked and flies off,
// its loop stops and its masks go at once. After the threshold it changes nothing of the completion.
TEST_F(GrinderTest, ClearCompletesWithoutEndingTheStepAndOnlyOnce) {
    ReadyGrinder(20);
    GrabGrinder();
    GrindStains(5);
    ASSERT_FALSE(Grinder().Masks().empty());
    Grinder().Clear();
    EXPECT_TRUE(GrinderPart().IsUsed);
    EXPECT_EQ(Grinder().Progress(), 0);
    EXPECT_FALSE(Grinder().Dragging());
    EXPECT_TRUE(Grinder().Masks().empty());
    EXPECT_FALSE(SourcePlaying(AudioSourceType::Loop));
    StepSeconds(1.1);
    EXPECT_GT(GrinderPart().GetTransform().Position().y, 10);
    EXPECT_EQ(Grinding().CurrentStep(), 2);
    EXPECT_EQ(Started(AudioSourceType::Loop, Frame() - 60), std::vector<std::string>{});
    LetGo();

    TearDown();
    Restart();
    ReadyGrinder(10);
    GrabGrinder();
    GrindStains();
    ASSERT_EQ(Grinding().CurrentStep(), 3);
    Grinder().Clear();
    EXPECT_EQ(Grinding().CurrentStep(), 3);
    EXPECT_TRUE(GrinderPart().IsUsed);
    LetGo();
}

// The first arrival on the device says its line at once and stores the flag; later arrivals are silent and hand
// the line to the paw, which says it at each appearance.
TEST_F(GrinderTest, TheFirstArrivalSpeaksAndLaterOnesLeaveTheLineToThePaw) {
    for (bool heard : {false, true}) {
        SCOPED_TRACE(heard);
        Build();
        if (heard) Heard("DerustVoice");
        StartVisit();
        Step();
        SpreadStains(10);
        StartMade("DerustModuleDynamic");
        int64_t start = Frame();
        WaitForGrinder();
        EXPECT_EQ(Started(AudioSourceType::Voice, start),
                  heard ? std::vector<std::string>{} : std::vector<std::string>{"murkosh_polish_tutor"});
        EXPECT_EQ(engine::PlayerPrefs::GetInt("DerustVoice"), 1);
        int64_t waiting = Frame();
        StepSeconds(3.1);  // the paw's pause
        EXPECT_EQ(Started(AudioSourceType::Voice, waiting),
                  heard ? std::vector<std::string>{"murkosh_polish"} : std::vector<std::string>{});
        TearDown();
        Restart();
    }
}

// The reset before painting removes the stains, the rusty layer and its mask; the body keeps its derusted picture
// with the colour and material it had, and the list handed out earlier (to the microbes) is left empty.
TEST_F(GrinderTest, ResetVisualStateEmptiesTheListHandedOutAndKeepsTheDerustedBody) {
    Build();
    StartVisit();
    Step();
    SpreadStains(6);
    auto& groups = *Car().GetEntityComponent<ESelectParentElementComponent>();
    engine::SpriteRenderer& body = *BodyRenderer(groups.DefaultElement);
    body.SetColor({0.9f, 0.8f, 0.7f, 1});
    StartMade("DerustModuleDynamic");
    std::shared_ptr<RustPointList> handed = RustLayer().RustPoints;
    ASSERT_EQ(handed->size(), 6u);
    const engine::Sprite* derusted = body.Sprite();
    EXPECT_NE(derusted, RustLayer().UpperLayer()->Sprite());
    body.SetColor({0.1f, 0.1f, 0.1f, 1});
    RustLayer().ResetVisualState();
    Step();
    EXPECT_TRUE(handed->empty());
    EXPECT_NE(RustLayer().RustPoints, handed);
    EXPECT_TRUE(RustLayer().RustPoints->empty());
    EXPECT_TRUE(driver->FindAll("RustStain", true).empty());
    EXPECT_EQ(RustLayer().UpperLayer(), nullptr);
    EXPECT_EQ(RustLayer().Mask(), nullptr);
    EXPECT_EQ(body.Sprite(), derusted);
    EXPECT_FLOAT_EQ(body.GetColor().r, 0.9f);
}

// A cleaned stain fades in 0.5 s with its collider off; made rusty again it gets its colour back, not its collider.
TEST_F(GrinderTest, AStainFadesWhenCleanedAndComesBackWithoutItsCollider) {
    Build();
    StartVisit();
    Step();
    SpreadStains(4);
    StartMade("DerustModuleDynamic");
    SubRustPointComponent& stain = *(*RustLayer().RustPoints)[0].Get();
    float alpha = stain.SpriteRenderer->GetColor().a;
    stain.SetActiveState(false);
    EXPECT_TRUE(stain.IsUsed);
    EXPECT_FALSE(stain._collider->Enabled());
    StepSeconds(0.24);
    EXPECT_GT(stain.SpriteRenderer->GetColor().a, 0);
    StepSeconds(0.28);
    EXPECT_FLOAT_EQ(stain.SpriteRenderer->GetColor().a, 0);
    stain.SetActiveState(true);
    EXPECT_FALSE(stain.IsUsed);
    EXPECT_FLOAT_EQ(stain.SpriteRenderer->GetColor().a, alpha);
    EXPECT_FALSE(stain._collider->Enabled());
}

// With random rotation off every stain stands upright in the world, whatever the car's own turn.
TEST_F(GrinderTest, WithoutRandomRotationTheStainsStandUpright) {
    Build();
    StartVisit();
    Step();
    SpreadStains(4);
    Car().GetTransform().SetRotation(engine::Quat::AngleAxis(30, {0, 0, 1}));
    AbstractModuleModel* made = nullptr;
    Modules().AddDynamicModule("DerustModuleDynamic", [&made](AbstractModuleModel& m) { made = &m; });
    ASSERT_NE(made, nullptr);
    auto& layer = *made->GetGameObject().GetComponentInChildren<DerustVisualStateComponent>(true);
    layer._randomRotation = false;
    Modules().SetStage(*made, true);
    ASSERT_EQ(layer.RustPoints->size(), 4u);
    for (const auto& ref : *layer.RustPoints) {
        engine::Quat turn = ref->GetTransform().Rotation();
        EXPECT_NEAR(turn.z, 0, 1e-5);
        EXPECT_NEAR(std::abs(turn.w), 1, 1e-5);
    }
}

}  // namespace paint_test
