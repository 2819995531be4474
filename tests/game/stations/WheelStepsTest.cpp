#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "support/WheelStationScene.h"

using namespace engine;
using namespace game;

namespace {

class WheelSteps : public testing_support::WheelStationScene {
protected:
    float JackPointX() const {
        return CarPart<ESelectParentElementComponent>()
            .TargetJackModelElement.ParentObject->GetTransform()
            .Position()
            .x;
    }
    // The jack has rolled in and waits for the drag.
    void WaitForTheJack() {
        ASSERT_TRUE(StepUntil(
            [&] { return jack->Pulse.IsActiveAndEnabled() && jack->Handle.OnDragDown.HandlerCount() >= 2; }, 2));
    }
    // The wrench is on its bolt and waits for the turn.
    bool WrenchReady() const {
        return wrench->Wrench.OffTutor && !wrench->Wrench.IsComplete() && wrench->Wrench._collider->Enabled();
    }
};

// The wrench step on its own (no jack step before it), with one, two or four bolts: the bolt group stands at 0 for
// the first bolt, 90 for the second and 90 + k x _rotateOffset for the next ones; each bolt flies once; a support
// line follows the second bolt and the last one (twice for two bolts, the second cutting the first). The jack copy
// shows in its zero pose and the dimming fades in, since nothing dimmed before.
TEST_F(WheelSteps, TheWrenchTakesEachBoltInTurnAndTheGroupBringsTheNextOne) {
    struct Row {
        int bolts;
        std::vector<float> groupAngles;
        int supportLines;
    };
    const Row rows[] = {{1, {0}, 1}, {2, {0, 90}, 2}, {4, {0, 90, 180, 270}, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.bolts) + " bolts");
        Restart();
        Build(testing_support::WheelSceneOptions::WrenchOnly());
        Heard("KeyRemove");
        size_t voicesBefore = VoiceClips().size();
        StartVisit();
        auto& window = CarPart<ERemovableWheelComponent>();
        window.RemovableWheelModel.TargetItem.resize(static_cast<size_t>(row.bolts));
        EXPECT_NEAR(copy->Plate->GetTransform().LocalPosition().y, 0, 1e-6f);
        EXPECT_NEAR(copy->Lines->GetTransform().LocalScale().y, 0, 1e-6f);
        EXPECT_TRUE(copy->Root->ActiveSelf());
        EXPECT_NEAR(copy->Root->GetTransform().Position().x, JackPointX(), 1e-5f);
        EXPECT_FLOAT_EQ(wrench->Dimmer._bgSprite->GetColor().a, 0);
        std::vector<float> angles;
        for (int bolt = 0; bolt < row.bolts; ++bolt) {
            ASSERT_TRUE(StepUntil([&] { return WrenchReady(); }, 4)) << "bolt " << bolt;
            float z = window.RemovableWheelModel.TargetGroup->GetTransform().EulerAngles().z;
            angles.push_back(std::round(z));
            wrench->Wrench.CompletePosition(nullptr);
            ASSERT_TRUE(StepUntil([&] { return wrench->Step.BoltsDone() == bolt + 1; }, 2));
        }
        ASSERT_TRUE(StepUntil([&] { return Module().Finished; }, 3));
        EXPECT_EQ(angles, row.groupAngles);
        EXPECT_EQ(wrench->Bolts.Count(), row.bolts);
        EXPECT_FALSE(copy->Root->ActiveSelf());
        EXPECT_FLOAT_EQ(wrench->Dimmer._bgSprite->GetColor().a, 0);
        EXPECT_EQ(Module().Completions, 1);
        Step(30);
        EXPECT_EQ(static_cast<int>(VoiceClips().size() - voicesBefore), row.supportLines);
    }
}

// The jack is in place once its handle passes the silhouette's x going left, or comes within 0.94 of the car's jack
// point, whichever comes first, and only once: it docks at the silhouette's x and the pumping starts.
TEST_F(WheelSteps, TheJackArrivesOnceBySilhouetteOrByDistance) {
    struct Row {
        const char* name;
        float silhouetteOffset;  // from the car's jack point
    };
    for (Row row : {Row{"by distance", 0}, Row{"by the silhouette", 2.5f}}) {
        SCOPED_TRACE(row.name);
        Restart();
        Build(testing_support::WheelSceneOptions::JackOnly());
        StartVisit();
        auto& anchors = CarPart<EDiscardWheelComponent>();
        anchors.EndPosJackFrame->SetPosition(anchors.EndPosJackFrame->Position() + Vec3{row.silhouetteOffset, 0, 0});
        WaitForTheJack();
        std::vector<float> arrivals;
        Subscription counted =
            jack->Handle.OnDragComplete.Add([&] { arrivals.push_back(jack->Handle.GetTransform().Position().x); });
        ASSERT_TRUE(DragJackUnderCar());
        Step(40);
        ASSERT_EQ(arrivals.size(), 1u);
        float lead = arrivals[0] - JackPointX();
        if (row.silhouetteOffset == 0) {
            EXPECT_GT(lead, 0.8f);
            EXPECT_LE(lead, 0.94f);
        } else {
            EXPECT_LT(lead, row.silhouetteOffset);
            EXPECT_GT(lead, 2.3f);
        }
        EXPECT_NEAR(jack->Handle.GetTransform().Position().x, JackPointX() + row.silhouetteOffset, 1e-4f);
        EXPECT_TRUE(StepUntil([&] { return jack->Pump.TapsLeft() == 3; }, 2));
    }
}

// Released before it is in place, the jack goes home in 0.5 s with its drag collider off, then takes a drag again.
TEST_F(WheelSteps, AJackReleasedEarlyGoesHomeAndCanBeDraggedAgain) {
    Build(testing_support::WheelSceneOptions::JackOnly());
    StartVisit();
    WaitForTheJack();
    Transform& handle = jack->Handle.GetTransform();
    Vec3 home = handle.Position();
    int dropped = 0;
    Subscription counted = jack->Handle.OnDragUp.Add([&] { ++dropped; });
    Vec3 grip = home + Vec3{2.6f, 0.45f, 0};
    driver->Drag(grip, grip - Vec3{1.5f, 0, 0}, 0.3);
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(jack->Handle._jackModel.DraggableCollider->Enabled());
    Step(26);
    EXPECT_NEAR(handle.Position().x, home.x, 1e-4f);
    EXPECT_TRUE(jack->Handle._jackModel.DraggableCollider->Enabled());
    EXPECT_FALSE(jack->Handle.IsComplete());
    EXPECT_TRUE(DragJackUnderCar());
}

// _countStage and _countPump decide the step's length: one stage ends it with the jack in place, one pump ends it
// at the first tap's stroke.
TEST_F(WheelSteps, TheStagesAndPumpsDecideWhenTheJackStepEnds) {
    struct Row {
        int stages, pumps, taps;
    };
    for (Row row : {Row{1, 3, 0}, Row{2, 1, 1}, Row{2, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << row.stages << " stages, " << row.pumps << " pumps");
        Restart();
        auto options = testing_support::WheelSceneOptions::JackOnly();
        options.Jack.Stages = row.stages;
        options.Jack.Pumps = row.pumps;
        Build(options);
        StartVisit();
        WaitForTheJack();
        ASSERT_TRUE(DragJackUnderCar());
        Step(40);
        for (int tap = 0; tap < row.taps; ++tap) {
            EXPECT_EQ(Module().Completions, 0);
            ASSERT_TRUE(StepUntil([&] { return jack->Pump._jackModel.ClickCollider->Enabled(); }, 2));
            TapPump();
            Step(36);
        }
        EXPECT_EQ(Module().Completions, 1);
        EXPECT_TRUE(Module().Finished);
    }
}

// Clearing the steps of a module that never ran them, or ran none since it was initialised without a car, is
// harmless: nothing throws and nothing moves.
TEST_F(WheelSteps, ClearingStepsThatNeverStartedIsHarmless) {
    Build();
    Vec3 plate = jack->Jack.Plate->GetTransform().LocalPosition();
    EXPECT_NO_THROW(jack->Step.Clear());
    EXPECT_NO_THROW(wrench->Step.Clear());
    EXPECT_NO_THROW(Module().ClearModule());
    EXPECT_NO_THROW(Module().ComponentProvider->Initialize());
    EXPECT_NO_THROW(Module().ClearModule());
    EXPECT_EQ(jack->Jack.Plate->GetTransform().LocalPosition().y, plate.y);
    EXPECT_EQ(wrench->Wrench.GetTransform().Position().y, wrench->Wrench.StartPos.y);
}

}  // namespace
