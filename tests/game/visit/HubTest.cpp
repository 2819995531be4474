#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "StationChoiceScene.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Format.h"
#include "engine/Physics/Collider2D.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/visit/Hub/HubTemplate.h"
#include "game/visit/Lift/ElevatorTemplate.h"
#include "game/visit/Scanning/ScanningTemplate.h"
#include "support/StandIn/StandInStation.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

TEST_F(StationChoice, EachBrokenStationGetsAnIconOnItsPartThatTakesTapsFromOnePointTwoSecondsOn) {
    PlayToHub(kSeed);
    const int64_t shown = Frame();
    ASSERT_EQ(BrokenStations(), kOffered);
    // Counts the stations still to be done, so it starts at 3 and falls by one with each
    // hand-back.
    EXPECT_EQ(Hub().CountComplete(), 3);
    EXPECT_EQ(Clips(PlayedSince(AudioSourceType::Effects, shown)), std::vector<std::string>{"ui_menu_scan_02_Scan"});
    std::vector<Vec3> targets;
    for (ModuleType station : kOffered) {
        SubSelectModuleButtonComponent& icon = Icon(station);
        EXPECT_TRUE(Shown(station)) << EnumName(station);
        EXPECT_EQ(icon.GetTransform().Position(), PartPosition(station));
        Vec2 offset = HubLayout::IconOffset(station);
        // The icon's object stands on the part itself, while the point to tap is shifted by the
        // station's offset; the tutorial has to use the shifted points, in the order of the icons.
        EXPECT_EQ(icon.Target(), PartPosition(station) + Vec3(offset, 0));
        targets.push_back(icon.Target());
    }
    // The car's other stations and the other car types' lists stay hidden.
    EXPECT_FALSE(Shown(ModuleType::PaintModule));
    EXPECT_EQ(driver.Find(kScanningStage + "/Hub/Truck/WashModule"), nullptr);
    EXPECT_TRUE(Tutor().IsPlay());
    EXPECT_EQ(Tutor().Points(), targets);

    struct Row {
        double at;
        bool chosen;
    };
    // The two taps fall 55 and 65 frames after the icons appear, on either side of the 1.2 s (60
    // frames) limit.
    for (Row row : {Row{1.1, false}, Row{1.3, true}}) {
        SCOPED_TRACE(Format("a tap {0} s after the icons came", row.at));
        // The small allowance keeps float rounding of frames * 0.02 from costing an extra frame.
        StepUntil([&] { return (Frame() - shown) * 0.02 >= row.at - 1e-6; }, 2);
        log.Clear();
        // Both taps land on the icon, so only the log tells whether one was accepted; it is
        // cleared before each.
        ASSERT_TRUE(driver.TapObject(IconPath(ModuleType::WindShieldModule)));
        EXPECT_EQ(log.Contains("Module select WindShieldModule"), row.chosen);
    }
}

// A station chosen, played and handed back, three times, on a scanning stage with and without its lift.
class StationCycle : public StationChoice, public ::testing::WithParamInterface<bool> {
protected:
    bool WithLift() const { return GetParam(); }
};

TEST_P(StationCycle, TheCarLeavesForTheStationComesBackAndTheIconsLeftReturnUntilTheWin) {
    // The lift has to go before play starts, as the hub takes its lift or its absence into account
    // from then on.
    if (!WithLift()) RemoveLift();
    PlayToIcons(kSeed);
    std::map<ModuleType, Vec3> firstStood;
    // Kept to prove later that the icons come back to the same places after the car has been away.
    for (ModuleType station : kOffered) firstStood[station] = Icon(station).GetTransform().Position();
    for (size_t n = 0; n < kOffered.size(); ++n) {
        const ModuleType station = kOffered[n];
        SCOPED_TRACE(EnumName(station));
        // The tap takes effect on the next frame, so the delay is measured from there.
        const int64_t tapped = Frame() + 1;
        const bool couldBlock = CanBlock();
        ASSERT_TRUE(driver.TapObject(IconPath(station)));
        EXPECT_FALSE(BackButtonShown());
        for (ModuleType other : kOffered) {
            if (other == station || !Shown(other)) continue;
            EXPECT_FALSE(Icon(other)._collider->Enabled()) << "dismissed at once: " << EnumName(other);
        }
        // Step to the station: behind the lift when it has climbed, with the door down; at once without a lift.
        AbstractModuleModel* started = nullptr;
        // The lambda stores the current module on each frame, so started is the chosen station's
        // module once this returns.
        ASSERT_TRUE(StepUntil(
            [&] {
                started = Current();
                return started && started->Type == station;
            },
            3));
        const double after = (Frame() - tapped) * 0.02;
        if (WithLift()) {
            // The icon's 0.6 s comes first in both variants; with a lift the whole climb is added
            // before the station starts.
            EXPECT_NEAR(after, 0.6 + LiftTravel{}.Duration, 0.05);
            EXPECT_NEAR(DoorHeight(), 0, 1e-4) << "the station must appear behind the closed door";
            EXPECT_FALSE(Floor().ActiveSelf());
            EXPECT_FALSE(LiftObject().ActiveSelf());
            EXPECT_FALSE(CanBlock());
            EXPECT_TRUE(BackButtonShown());
            EXPECT_FALSE(Shown(station));
        } else {
            EXPECT_NEAR(after, 0.6, 0.03);
            EXPECT_TRUE(Floor().ActiveSelf());
            EXPECT_EQ(CanBlock(), couldBlock) << "left as it was";
            EXPECT_FALSE(BackButtonShown());
        }
        EXPECT_EQ(started->GetGameObject().Name(), "StandIn_" + EnumName(station));
        WaitForCurtain();

        TapDone(station);
        // TapDone has stepped past the hand-back by one frame, so the return trip is timed from
        // the frame before.
        const int64_t done = Frame() - 1;
        // Gives 2, 1 and 0 over the three stations.
        EXPECT_EQ(Hub().CountComplete(), static_cast<int>(kOffered.size() - n - 1));
        EXPECT_EQ(Modules().GetModule<StandInStation>(), nullptr);
        EXPECT_TRUE(Floor().ActiveSelf());
        EXPECT_EQ(LiftObject().ActiveSelf(), WithLift());
        if (n + 1 == kOffered.size()) {
            // The last one: the win has started inside the hand-back.
            EXPECT_EQ(Current()->Type, ModuleType::GarageModule);
            // The win shows the back button as every stage does; the hub then hides it, with its lift only.
            EXPECT_EQ(BackButtonShown(), !WithLift());
            if (WithLift()) {
                // A single frame is enough here, where the ordinary trip down would take the
                // lift's full duration.
                Step();
                EXPECT_EQ(Car().GetTransform().Position(), ScanningLayout::Bay()) << "the instant move";
            }
            break;
        }
        EXPECT_EQ(Current(), &Scanning());
        EXPECT_EQ(Scanning().CurrentStep(), 3) << "made current again, not started anew";
        EXPECT_TRUE(CanBlock());
        EXPECT_EQ(BackButtonShown(), WithLift());
        EXPECT_TRUE(
            Car().GetEntityComponent<ESelectParentElementComponent>()->DefaultElement.ParentObject->ActiveSelf());
        const ModuleType next = kOffered[n + 1];
        if (WithLift()) {
            // Stops 0.03 s short of the landing to see the icon still hidden; three more frames
            // (0.06 s) then pass the landing.
            StepUntil([&] { return (Frame() - done) * 0.02 >= LiftTravel{}.Duration - 0.03; }, 2);
            EXPECT_FALSE(Shown(next)) << "not before the car is down";
            Step(3);
        }
        EXPECT_TRUE(Shown(next));
        EXPECT_FALSE(Shown(station)) << "a station is offered once a visit";
        EXPECT_EQ(Icon(next).GetTransform().Position(), firstStood[next]);
        // A tap on an icon that has only just come back would be ignored, so the next round waits
        // until the icons take taps.
        WaitForIcons();
    }
}

// Bool() supplies false and true, and the lambda turns each into a readable suffix for the test's
// name; gtest wants such suffixes unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(LiftOrNot, StationCycle, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithTheLift" : "WithoutALift"; });

}  // namespace
