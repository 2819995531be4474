#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "TutorScene.h"
#include "engine/Services/PlayerPrefs.h"

using namespace engine;
using namespace game;
using stations_test::TestTutorType;
using stations_test::TutorScene;

namespace {

using Strings = std::vector<std::string>;

class IdleTutor : public TutorScene {
protected:
    float Distance(const Transform& t, Vec3 to) const { return Vec3::Distance(t.Position(), to); }
    Vec3 Work() const { return air->WorkPoint.Position(); }
    // The sorting orders of the air-gun ghost's two renderers and its hose line.
    std::vector<int> GunOrders() const {
        return {Ghost(0, 0).SortingOrder(), Ghost(0, 1).SortingOrder(),
                Tutor()._item[0].LineRenderer.Get()->SortingOrder()};
    }
    // A finger somewhere on the scene, away from the tools.
    void Touch() { Down({0, -4, 0}); }
    void Lift() { Up({0, -4, 0}); }
};

// The engine tutorial's air-gun stage on the machine: the hint comes after the idle time, the ghost gun with its
// hose is raised, the gun's pulse stops, the hand fades in and runs the path after 0.5 s with the ghost, fades out
// at the end and starts over; a touch takes it all away at once and the pulse comes back.
TEST_F(IdleTutor, AKitWithoutAWashClassDrivesTheAirGunAMoverAndAHand) {
    Tutor()._timeBeforeShowing = 1;
    StartAirGun();
    EXPECT_TRUE(Tutor().Play);
    EXPECT_EQ(GunOrders(), (std::vector<int>{-5, -5, -5}));
    EXPECT_TRUE(air->Pulsar.IsPulsing());
    ASSERT_TRUE(StepUntil([this] { return Tutor().ShowTutor(); }, 1.1));
    EXPECT_EQ(onTutor, 1);
    EXPECT_FALSE(air->Pulsar.IsPulsing());
    EXPECT_EQ(GunOrders(), (std::vector<int>{23, 24, 22}));
    EXPECT_TRUE(HandShown());
    EXPECT_LT(Distance(Hand(), Work()), 1e-3f);
    EXPECT_LT(Distance(Handle().GetTransform(), Work()), 1e-3f);

    StepSeconds(0.4);
    EXPECT_LT(Distance(Hand(), Work()), 1e-3f) << "the hand waits 0.5 s";
    EXPECT_NEAR(kit->Hint.Alpha(), 1, 1e-4f);
    StepSeconds(0.85);
    Transform& ghost = *kit->Mover._animation[0].ItemTrans[0].Get();
    EXPECT_GT(Distance(Hand(), Work()), 2);
    EXPECT_GT(Distance(Hand(), kCar), 2);
    EXPECT_LT(Distance(ghost, Hand().Position()), 1e-3f);
    StepSeconds(0.8);
    EXPECT_LT(Distance(Hand(), kCar), 1e-3f);
    StepSeconds(0.35);
    EXPECT_FALSE(HandShown()) << "the hand fades out after the pass";

    StepSeconds(1.5);
    EXPECT_TRUE(HandShown()) << "the next pass";
    Touch();
    Step();
    EXPECT_FALSE(Tutor().ShowTutor());
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(GunOrders(), (std::vector<int>{-5, -5, -5}));
    EXPECT_LT(Distance(ghost, Work()), 1e-3f);
    EXPECT_EQ(offTutor, 1);
    EXPECT_TRUE(air->Pulsar.IsPulsing());
    EXPECT_FALSE(kit->Mover.Running());
    Lift();
    StepSeconds(0.5);
    EXPECT_FALSE(Tutor().ShowTutor());
    EXPECT_NEAR(Tutor().CurrentTime(), 0.48f, 0.03f) << "the idle count started again";
}

// Idle input of every kind keeps the hint away for as long as it lasts; a frame without input counts.
TEST_F(IdleTutor, AnyInputKeepsTheHintAway) {
    struct Row {
        const char* name;
        std::function<void()> press;
        std::function<void()> release;
        bool hint;
    };
    const Row rows[] = {
        {"an axis (arrow key)", [this] { driver->KeyDown(Key::Left); }, [this] { driver->KeyUp(Key::Left); }, false},
        {"a key", [this] { driver->KeyDown(Key::Space); }, [this] { driver->KeyUp(Key::Space); }, false},
        {"a finger held still", [this] { Touch(); }, [this] { Lift(); }, false},
        {"none", [] {}, [] {}, true},
    };
    Tutor()._timeBeforeShowing = 1;
    StartAirGun();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.press();
        StepSeconds(2);
        EXPECT_EQ(Tutor().ShowTutor(), row.hint);
        EXPECT_EQ(onTutor, row.hint ? 1 : 0);
        row.release();
        Step();
    }
}

// The real gun handed to the mover rests on its ghost: every repeat puts it back there, never on the path's end
// where the ghost waits out the pause, and a stop leaves it where a release flies it back to.
TEST_F(IdleTutor, TheRealGunStaysOnItsWorkingPointThroughRepeatsAndAStop) {
    Tutor()._timeBeforeShowing = 1;
    StartAirGun();
    ASSERT_TRUE(StepUntil([this] { return Tutor().ShowTutor(); }, 1));
    EXPECT_FALSE(air->Pulsar.IsBobbing());
    Transform& ghost = *kit->Mover._animation[0].ItemTrans[0].Get();
    float farthest = 0;
    bool ghostOnTheCar = false;
    for (int frame = 0; frame < 3 * 150 + 25; ++frame) {
        Step();
        farthest = std::max(farthest, Distance(Handle().GetTransform(), Handle().StartPos));
        ghostOnTheCar = ghostOnTheCar || Distance(ghost, kCar) < 1e-3f;
    }
    EXPECT_TRUE(ghostOnTheCar);
    EXPECT_LT(farthest, 1e-3f);
    Touch();
    Step();
    EXPECT_LT(Distance(Handle().GetTransform(), Handle().StartPos), 1e-3f);
    EXPECT_LT(Distance(ghost, Work()), 1e-3f);
}

// A stop that comes while the gun is still arriving starts its pulse early; the arrival must not start a second
// one. With no idle time the hint shows on the first idle frame after arming, and its OnTutor then stops the one
// pulse, so the gun settles at its own size and keeps it while the hint shows.
TEST_F(IdleTutor, AStopDuringTheArrivalLeavesOnePulse) {
    Tutor()._timeBeforeShowing = 0;
    StartAirGun(false);
    EXPECT_FALSE(Tutor().ShowTutor());
    Step();
    EXPECT_TRUE(Tutor().ShowTutor()) << "the first idle frame";
    EXPECT_EQ(onTutor, 1);
    Touch();
    Step();
    EXPECT_EQ(offTutor, 1);
    EXPECT_TRUE(air->Pulsar.IsPulsing());
    EXPECT_FALSE(Handle().IsDraggable) << "still arriving";
    ASSERT_TRUE(StepUntil([this] { return Handle().IsDraggable; }, 2));
    Lift();
    Step(2);
    EXPECT_TRUE(Tutor().ShowTutor());
    EXPECT_FALSE(air->Pulsar.IsPulsing());
    StepSeconds(0.4);
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        ASSERT_NEAR(Handle().GetTransform().LocalScale().x, 1, 1e-4f) << "frame " << frame;
    }
}

// The flag is read as the stage is armed, before the step's introduction stores 1: a first run hints silently,
// later runs speak at every showing, and any other stored value keeps the hint silent.
TEST_F(IdleTutor, TheFlagReadAtArmingDecidesWhetherShowingsSpeak) {
    struct Row {
        std::optional<int> stored;
        size_t lines;
    };
    Tutor()._timeBeforeShowing = 0.2f;
    StartAirGun();
    for (Row row : {Row{std::nullopt, 0}, Row{1, 2}, Row{2, 0}, Row{0, 0}}) {
        SCOPED_TRACE(row.stored ? std::to_string(*row.stored) : "absent");
        if (row.stored) {
            PlayerPrefs::SetInt("CompressEngine", *row.stored);
        } else {
            PlayerPrefs::DeleteKey("CompressEngine");
        }
        Tutor().SetTutor(TestTutorType::AirGun);
        PlayerPrefs::SetInt("CompressEngine", row.stored ? *row.stored : 1);
        size_t before = Voices().size();
        for (int showing = 0; showing < 2; ++showing) {
            ASSERT_TRUE(StepUntil([this] { return Tutor().ShowTutor(); }, 0.5));
            StepSeconds(3.5);
            Touch();
            Step();
            Lift();
            Step();
        }
        Strings voices = Voices();
        Strings lines(voices.begin() + static_cast<std::ptrdiff_t>(before), voices.end());
        EXPECT_EQ(lines, Strings(row.lines, "murkosh_motor_fan"));
    }
}

// The stage's goal runs the stop handler, with or without a hint: the hint goes, the gun's OffTutor is raised
// only when it is not held, and the tutor stays disarmed. The handler replaces what the step held there.
TEST_F(IdleTutor, TheGoalStopsTheHintAndDisarms) {
    struct Row {
        const char* name;
        bool showing;
        bool held;
        int offTutor;
    };
    Tutor()._timeBeforeShowing = 1;
    StartAirGun();
    for (Row row :
         {Row{"no hint", false, false, 1}, Row{"a hint", true, false, 1}, Row{"a held gun", false, true, 0}}) {
        SCOPED_TRACE(row.name);
        offTutor = 0;
        bool earlier = false;
        AirStep().OnComplete = [&earlier] { earlier = true; };
        Tutor().SetTutor(TestTutorType::AirGun);
        if (row.showing) {
            ASSERT_TRUE(StepUntil([this] { return Tutor().ShowTutor(); }, 1.1));
        }
        if (row.held) {
            Down(Handle().GetTransform().Position());
            Step();
            ASSERT_TRUE(Handle().Drag());
        }
        AirStep().Goal();
        EXPECT_FALSE(earlier);
        EXPECT_FALSE(Tutor().Play);
        EXPECT_FALSE(Tutor().ShowTutor());
        EXPECT_FLOAT_EQ(Tutor().CurrentTime(), 0);
        EXPECT_EQ(offTutor, row.offTutor);
        EXPECT_FALSE(HandShown());
        EXPECT_FALSE(kit->Mover.Running());
        EXPECT_EQ(GunOrders(), (std::vector<int>{-5, -5, -5}));
        if (row.held) {
            Up(Handle().GetTransform().Position());
            Step();
        }
        StepSeconds(2);
        EXPECT_FALSE(Tutor().ShowTutor()) << "disarmed until the next stage";
    }
}

// Clear disarms, lowers every stage's ghosts and clears the kit; ghosts stay active throughout.
TEST_F(IdleTutor, ClearLowersEveryGhostAndDisarms) {
    Tutor()._timeBeforeShowing = 0.5f;
    StartAirGun();
    ASSERT_TRUE(StepUntil([this] { return Tutor().ShowTutor(); }, 1));
    Ghost(1, 0).SetSortingOrder(30);
    Tutor().Clear();
    EXPECT_FALSE(Tutor().Play);
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(kit->Mover.Running());
    EXPECT_EQ(GunOrders(), (std::vector<int>{-5, -5, -5}));
    EXPECT_EQ(Ghost(1, 0).SortingOrder(), -5);
    for (int stage : {0, 1}) {
        for (const auto& ref : Tutor()._item[stage].ItemRenders) EXPECT_TRUE(ref->GetGameObject().ActiveInHierarchy());
    }
    StepSeconds(1);
    EXPECT_FALSE(Tutor().ShowTutor());
}

// A stage with candidates demonstrates one picked uniformly among those that can be shown: the hand starts on it,
// only the first ghost renderer comes forward (one above the base) and fades in; with none the showing is skipped
// and the idle count starts again.
TEST_F(IdleTutor, APickShowingDemonstratesOneLiveCandidate) {
    Pick().Targets[0]->GetGameObject().SetActive(false);
    services.ScriptRandom().QueueInt(1);
    Tutor()._timeBeforeShowing = 0.5f;
    Tutor().SetTutor(TestTutorType::Pick);
    ASSERT_TRUE(StepUntil([this] { return Tutor().ShowTutor(); }, 1));
    EXPECT_EQ(Tutor().Picked(), Pick().Targets[2].Get());
    EXPECT_LT(Distance(Hand(), kTargets[2]), 1e-3f);
    EXPECT_EQ(Ghost(1, 0).SortingOrder(), 24);
    EXPECT_EQ(GunOrders(), (std::vector<int>{-5, -5, -5}));
    StepSeconds(0.4);
    EXPECT_NEAR(Ghost(1, 0).GetColor().a, 0.58f, 1e-3f);
    StepSeconds(1.7);
    EXPECT_LT(Distance(Hand(), kChest), 1e-3f);
    Touch();
    Step();
    Lift();
    EXPECT_EQ(Ghost(1, 0).SortingOrder(), -5);

    for (const auto& target : Pick().Targets) target->GetGameObject().SetActive(false);
    StepSeconds(0.6);
    EXPECT_FALSE(Tutor().ShowTutor());
    EXPECT_FALSE(HandShown());
    EXPECT_LT(Tutor().CurrentTime(), 0.5f);
    EXPECT_EQ(services.ScriptRandom().Remaining(), 0u);
}

}  // namespace
