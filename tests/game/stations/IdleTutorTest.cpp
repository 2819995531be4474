#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorScene.h"
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"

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

}  // namespace
