#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/stations/mechanical/kit/SubWheelConveyorMoveComponent.h"
#include "game/stations/mechanical/wheel/EBoltHoleComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/ENewWheelDragComponent.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/ETargetWheelComponent.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"
#include "game/stations/mechanical/wheel/SubBoltDragComponent.h"
#include "support/WheelStationScene.h"

using namespace engine;
using namespace game;

namespace {

// The wheel station's last three steps on the real car, each on its own or after a wrench step that has run (its
// Play set, the step itself not run), played through the game driver.
class WheelFinishSteps : public testing_support::WheelStationScene {
protected:
    static testing_support::WheelSceneOptions Only(bool oldWheel, bool newWheel, bool bolts) {
        testing_support::WheelSceneOptions options;
        options.WithJack = false;
        options.WithWrench = false;
        options.WithOldWheel = oldWheel;
        options.WithNewWheel = newWheel;
        options.WithBolts = bolts;
        return options;
    }
    ENewWheelDragComponent& NewWheel() const { return *CarPart<EDiscardWheelComponent>().ENewWheelDragComponent.Get(); }
    ETargetWheelComponent& Outline() const { return *CarPart<EDiscardWheelComponent>().ETargetWheelComponent.Get(); }
    float DimmerAlpha() const {
        return oldWheel   ? oldWheel->Dimmer._bgSprite->GetColor().a
               : newWheel ? newWheel->Dimmer._bgSprite->GetColor().a
                          : bolts->Dimmer._bgSprite->GetColor().a;
    }
    // The hole of the new wheel whose colour is `type`.
    EBoltHoleComponent& HoleOf(BoltHoleType type) const {
        for (EBoltHoleComponent* hole : NewWheel().GetBolt()) {
            if (hole->Type == type) return *hole;
        }
        throw std::runtime_error("no hole of that colour");
    }
    // Presses on `from`, moves to each point over `frames` frames, holds `hold` seconds on the last, releases.
    void DragThrough(Vec3 from, const std::vector<Vec3>& points, double hold, int frames = 10) {
        driver->PointerDownWorld(0, from);
        Step();
        for (Vec3 p : points) {
            for (int i = 1; i <= frames; ++i) {
                driver->PointerMoveWorld(0, from + (p - from) * (static_cast<float>(i) / static_cast<float>(frames)));
                Step();
            }
            from = p;
        }
        StepSeconds(hold);
        driver->PointerUpWorld(0, from);
        Step();
    }
};

// A held wheel lands on the hub only when released within the outline's radius (1 here), in three dimensions, after
// the first check 0.1 s into the outline; anything else flies it back, and a second press keeps the start pose.
TEST_F(WheelFinishSteps, TheNewWheelLandsOnlyWithinTheRadiusAfterTheFirstCheck) {
    Build(Only(false, true, false));
    Heard("NewRemove");
    StartVisit();
    ASSERT_TRUE(StepUntil([&] { return NewWheel()._collider->Enabled(); }, 5));
    int errors = 0;
    int hits = 0;
    Subscription e = NewWheel().OnError.Add([&] { ++errors; });
    Subscription h = NewWheel().OnCorrectPosition.Add([&] { ++hits; });
    ASSERT_NEAR(Outline().Radius(), 1, 1e-6f);
    Vec3 home = NewWheel().GetTransform().Position();
    Vec3 hub = Outline().GetTransform().Position();
    struct Row {
        const char* name;
        std::vector<Vec3> path;
        double hold;
        int frames;
        bool lands;
    };
    // The wheel's own collider is wide: it enters the outline long before its centre is near, unless it jumps there.
    const Row rows[] = {
        {"released the frame after it jumped in", {hub + Vec3{0.5f, 0, 0}}, 0.0, 1, false},
        {"released 1.0 from the centre (screen rounding aside)", {hub + Vec3{1.01f, 0, 0}}, 0.3, 10, false},
        {"entered and left again", {hub + Vec3{0.5f, 0, 0}, hub + Vec3{6, -3, 0}}, 0.3, 10, false},
        {"released 0.9 from the centre", {hub + Vec3{0.9f, 0, 0}}, 0.3, 10, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int errorsBefore = errors;
        DragThrough(NewWheel().GetTransform().Position(), row.path, row.hold, row.frames);
        EXPECT_EQ(hits, row.lands ? 1 : 0);
        EXPECT_EQ(errors, errorsBefore + (row.lands ? 0 : 1));
        if (row.lands) break;
        ASSERT_TRUE(StepUntil([&] { return !NewWheel().RunningSequence().IsActive(); }, 3));
        EXPECT_LT(Vec3::Distance(NewWheel().GetTransform().Position(), home), 1e-3f);
    }
    EXPECT_TRUE(NewWheel().Drag);
    ASSERT_TRUE(StepUntil([&] { return Module().Completions == 1; }, 2));
    EXPECT_FALSE(NewWheel().Drag);
    EXPECT_FALSE(NewWheel().GetGameObject().ActiveSelf());
    EXPECT_EQ(NewWheel().GetTransform().Parent(), CarPart<EDiscardWheelComponent>().StartParent.Get());
}

// A bolt fits only a hole of its colour: over another colour, or over its own and gone again, it is a miss and flies
// back; over its own and another at once it goes into its own. The placement takes 2.8 s of the sequence's in-sine
// time: the twist starts about 0.83 s after the release and the bolt settles under its hole.
TEST_F(WheelFinishSteps, ABoltGoesOnlyIntoTheHoleOfItsColour) {
    Build(Only(false, false, true));
    Heard("BoltRemove");
    StartVisit();
    SubBoltDragComponent& bolt = *bolts->Bolts.front();
    ASSERT_TRUE(StepUntil([&] { return bolt._collider->Enabled(); }, 5));
    EBoltHoleComponent& own = HoleOf(bolt.Type);
    EBoltHoleComponent& other = HoleOf(static_cast<BoltHoleType>((static_cast<int>(bolt.Type) + 1) % 4));
    EBoltHoleComponent* neighbour = nullptr;
    for (EBoltHoleComponent* hole : NewWheel().GetBolt()) {
        if (hole != &own && Vec3::Distance(hole->Target(), own.Target()) < 1) neighbour = hole;
    }
    ASSERT_NE(neighbour, nullptr);
    int errors = 0;
    Subscription e = bolt.OnError.Add([&] { ++errors; });
    struct Row {
        const char* name;
        std::vector<Vec3> path;
    };
    const Row misses[] = {
        {"over another colour", {other.Target()}},
        {"over its own and gone again", {own.Target(), own.Target() + Vec3{0, -4, 0}}},
    };
    for (const Row& row : misses) {
        SCOPED_TRACE(row.name);
        int before = errors;
        DragThrough(bolt.GetTransform().Position(), row.path, 0.1);
        EXPECT_EQ(errors, before + 1);
        EXPECT_FALSE(bolt.CompleteBolt);
        ASSERT_TRUE(StepUntil([&] { return !bolt.RunningSequence().IsActive(); }, 3));
    }
    double twistAt = -1;
    Subscription t = bolt.OnBeginToTweest.Add([&] { twistAt = Now(); });
    DragThrough(bolt.GetTransform().Position(), {(own.Target() + neighbour->Target()) * 0.5f}, 0.1);
    double released = Now();
    EXPECT_TRUE(bolt.CompleteBolt);
    EXPECT_EQ(errors, 2);
    ASSERT_TRUE(StepUntil([&] { return !bolt.Drag; }, 4));
    EXPECT_NEAR(twistAt - released, 0.83, 0.05);
    EXPECT_NEAR(Now() - released, 2.8, 0.05);
    EXPECT_EQ(bolt.GetTransform().Parent(), &own.GetTransform());
    EXPECT_EQ(own._sr->SortingOrder(), EBoltHoleComponent::kFrontOrder);
}

// After the fourth bolt: at once the success line; at 0.6 s the conveyor leaves, the wheel takes its repaired look
// and the dimming fades; at 1.6 s the window is gone, the bolts are back in their row and the back button hides;
// the jack copy comes down and rolls away, and only then does the step end.
TEST_F(WheelFinishSteps, TheFinaleRunsInItsOrder) {
    Build(Only(false, false, true));
    Heard("BoltRemove");
    StartVisit();
    ASSERT_TRUE(StepUntil([&] { return bolts->Bolts.back()->_collider->Enabled(); }, 5));
    for (SubBoltDragComponent* bolt : bolts->Bolts) {
        DragThrough(bolt->GetTransform().Position(), {HoleOf(bolt->Type).Target()}, 0.1);
        ASSERT_TRUE(bolt->CompleteBolt);
    }
    SubBoltDragComponent& last = *bolts->Bolts.back();
    ASSERT_TRUE(StepUntil([&] { return !last.Drag; }, 4));
    double end = Now();
    EXPECT_EQ(bolts->Step.BoltsLeft(), 0);
    EXPECT_EQ(bolts->Step.TwistsStarted(), 4);
    Transform& conveyor = bolts->Objects.Conveyor.GetTransform();
    Vec3 working = conveyor.Position();
    StepSeconds(0.55);
    EXPECT_LT(Vec3::Distance(conveyor.Position(), working), 1e-3f) << "the conveyor waits 0.6 s";
    EXPECT_NEAR(DimmerAlpha(), 0.7f, 1e-3f);
    StepSeconds(0.15);
    EXPECT_GT(Vec3::Distance(conveyor.Position(), working), 1e-3f);
    EXPECT_LT(DimmerAlpha(), 0.7f);
    ASSERT_TRUE(StepUntil([&] { return last.GetTransform().Parent() == bolts->Step._content.Get(); }, 2));
    EXPECT_NEAR(Now() - end, 1.6, 0.05);
    EXPECT_EQ(Module().Completions, 0);
    for (SubBoltDragComponent* bolt : bolts->Bolts) EXPECT_FALSE(bolt->CompleteBolt);
    EXPECT_EQ(conveyor.Parent(), &bolts->Step.GetTransform());
    ASSERT_TRUE(StepUntil([&] { return Module().Completions == 1; }, 4));
    EXPECT_GT(Now() - end, 1.6 + 0.8);
    EXPECT_FALSE(NewWheel().GetGameObject().ActiveSelf());
}

// Each later step follows a wrench step that ran (dimming at full strength at once, the window's own wheel hidden,
// the window not grown again) or stands alone (the dimming fades in and the window grows from scale 0 in 1.5 s).
TEST_F(WheelFinishSteps, EachLaterStepFollowsTheWrenchOrStandsAlone) {
    struct Row {
        const char* step;
        bool oldWheel, newWheel, bolts;
    };
    const Row rows[] = {
        {"old wheel", true, false, false}, {"new wheel", false, true, false}, {"bolts", false, false, true}};
    for (const Row& row : rows) {
        for (bool chained : {false, true}) {
            SCOPED_TRACE(std::string(row.step) + (chained ? " after the wrench" : " alone"));
            Restart();
            testing_support::WheelSceneOptions options = Only(row.oldWheel, row.newWheel, row.bolts);
            options.WithWrench = chained;
            options.RunEarlier = false;
            Build(options);
            if (chained) wrench->Step.Play = true;
            StartVisit();
            Step();
            auto& window = CarPart<ERemovableWheelComponent>();
            Transform& frame = window._removeWindowModel->GetTransform();
            EXPECT_NEAR(DimmerAlpha(), chained ? 0.7f : 0, 0.05f);
            EXPECT_FALSE(window._wheel->ActiveSelf());
            if (chained) {
                EXPECT_FALSE(window.RunningSequence().IsActive());
            } else {
                EXPECT_LT(frame.LocalScale().x, 0.1f);
                StepSeconds(1.5);
                EXPECT_NEAR(frame.LocalScale().x, 1, 1e-3f);
            }
            if (row.bolts) {
                Vec3 work = bolts->Objects.Work.Position();
                if (!chained) StepSeconds(0.2);
                bool there = Vec3::Distance(bolts->Objects.Conveyor.GetTransform().Position(), work) < 1e-3f;
                EXPECT_EQ(there, chained) << "chained, the conveyor stands at its working point at once";
            }
        }
    }
}

}  // namespace
