#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PartsBench.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "game/stations/mechanical/kit/SubRemoveChestOpenComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWhellDragModel.h"

using namespace engine;
using namespace game;

namespace {

constexpr Vec3 kHome{-5, 2, 0};
constexpr Vec3 kChest{3, 2, 0};

// The old wheel at its place in a window object, and a wheel chest (a trigger with the wheel lid, its drop point
// 0.5 below its centre). The test moves the wheel and calls its pointer handlers itself; the frame after a
// handler is the first that advances what it started.
class OldWheel : public testing_support::PartsBench {
protected:
    OldWheel() {
        GameObject& window = Create("Window");
        window.GetTransform().SetPosition(kHome);
        GameObject& object = Create("OldWheel", &window.GetTransform());
        auto& collider = object.AddComponent<CircleCollider2D>();
        collider.SetRadius(0.5f);
        wheel = &object.AddComponent<EDiscardWhellDragModel>();
        wheel->_collider = &collider;
        wheel->_size = 0.5f;
        GameObject& chest = Create("Chest");
        chest.GetTransform().SetPosition(kChest);
        auto& trigger = chest.AddComponent<BoxCollider2D>();
        trigger.SetIsTrigger(true);
        trigger.SetSize({2, 2});
        auto& lid = Part<SubRemoveChestOpenComponent>(chest, false);
        lid._target = &Create("Drop", &chest.GetTransform()).GetTransform();
        lid._target->SetLocalPosition({0, -0.5f, 0});
        Init();
        for (auto [name, event] : {std::pair{"OnDragDown", &wheel->OnDragDown},
                                   {"OnDragUp", &wheel->OnDragUp},
                                   {"OnDragUpStart", &wheel->OnDragUpStart},
                                   {"OnCompleteStart", &wheel->OnCompleteStart},
                                   {"OnComplete", &wheel->OnComplete}}) {
            Record(name, *event);
        }
    }
    void PressAndCarryTo(Vec3 to) {
        wheel->OnPointerDown({});
        wheel->GetTransform().SetPosition(to);
        StepCounting(2);
    }
    Transform& T() const { return wheel->GetTransform(); }

    EDiscardWhellDragModel* wheel;
};

// Over the chest: the jump is 1 s eased out-sine as a whole, so OnCompleteStart, at 0.3 s of the sequence's time,
// comes at frame 10 (sin(t pi / 2) >= 0.3 from t = 0.194 s); OnComplete at frame 50, after which the wheel is
// hidden, and hiding put it back at its rest position and scale.
TEST_F(OldWheel, DroppedOnTheChestItJumpsInAndIsHiddenAtRest) {
    PressAndCarryTo(kChest);
    EXPECT_TRUE(wheel->Drag);
    EXPECT_TRUE(wheel->OverChest());
    EXPECT_EQ(wheel->Target(), (kChest + Vec3{0, -0.5f, 0}));
    ResetTrace();
    wheel->OnPointerUp({});
    EXPECT_FALSE(wheel->_collider->Enabled());
    StepCounting(60);
    EXPECT_EQ(trace, (std::vector<Raised>{{"OnCompleteStart", 10}, {"OnComplete", 50}}));
    EXPECT_FALSE(wheel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(wheel->Drag);
    EXPECT_FALSE(wheel->OverChest());
    EXPECT_EQ(T().LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(T().LocalScale(), (Vec3{1, 1, 1}));
}

// Away from the chest, or over it but carried out again before the release: OnDragUpStart at the release, the
// wobble and the way home (1.6 s of sequence time, eased out-expo), OnDragUp when it is home at scale 1 and
// unturned.
TEST_F(OldWheel, ReleasedAwayOrAfterLeavingTheChestItWobblesHome) {
    for (bool visitedChest : {false, true}) {
        SCOPED_TRACE(visitedChest ? "carried out of the chest" : "never over the chest");
        if (visitedChest) {
            PressAndCarryTo(kChest);
            ASSERT_TRUE(wheel->OverChest());
            T().SetPosition({0, -3, 0});
        } else {
            PressAndCarryTo({0, -3, 0});
        }
        StepCounting(2);
        EXPECT_FALSE(wheel->OverChest());
        ResetTrace();
        wheel->OnPointerUp({});
        EXPECT_EQ(trace, (std::vector<Raised>{{"OnDragUpStart", 0}}));
        EXPECT_FALSE(wheel->Drag);
        StepCounting(79);
        EXPECT_EQ(trace.size(), 1u);
        StepCounting(1);
        EXPECT_EQ(trace.back(), (Raised{"OnDragUp", 80}));
        EXPECT_NEAR(Vec3::Distance(T().Position(), kHome), 0, 1e-4f);
        EXPECT_NEAR(Vec3::Distance(T().LocalScale(), {1, 1, 1}), 0, 1e-4f);
        EXPECT_EQ(T().EulerAngles(), (Vec3{0, 0, 0}));
        EXPECT_TRUE(wheel->GetGameObject().ActiveSelf());
    }
}

// The press squashes the wheel to (1.2, 0.8) and it grows to _size; a press during the way home stops it at once,
// with the wheel unturned.
TEST_F(OldWheel, APressSquashesItAndStopsAWobbleUnturned) {
    PressAndCarryTo({0, -3, 0});
    wheel->OnPointerUp({});
    StepCounting(3);
    EXPECT_NE(T().EulerAngles(), (Vec3{0, 0, 0}));
    trace.clear();
    wheel->OnPointerDown({});
    EXPECT_EQ(T().EulerAngles(), (Vec3{0, 0, 0}));
    EXPECT_EQ(trace, (std::vector<Raised>{{"OnDragDown", frame}}));
    StepCounting(5);
    EXPECT_NEAR(Vec3::Distance(T().LocalScale(), {1.2f, 0.8f, 1}), 0, 1e-4f);
    StepCounting(25);
    EXPECT_NEAR(Vec3::Distance(T().LocalScale(), {0.5f, 0.5f, 0.5f}), 0, 1e-4f);
    EXPECT_EQ(trace.size(), 1u) << "the stopped return never reports";
}

// Hiding the wheel mid-jump clears it: the jump is killed, nothing more is raised, and it rests at its place.
TEST_F(OldWheel, HidingItMidJumpKillsTheJump) {
    PressAndCarryTo(kChest);
    wheel->OnPointerUp({});
    StepCounting(20);
    trace.clear();
    wheel->GetGameObject().SetActive(false);
    StepCounting(50);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(wheel->RunningSequence().IsActive());
    EXPECT_EQ(T().LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(T().LocalScale(), (Vec3{1, 1, 1}));
}

}  // namespace
