#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PartsBench.h"
#include "engine/Physics/BoxCollider2D.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EGearComponent.h"
#include "game/stations/mechanical/engine/EngineCarPartsBuilder.h"
#include "game/stations/mechanical/kit/SubChestOpenComponent.h"

using namespace engine;
using namespace game;

namespace {

constexpr Vec3 kChest{8, 3, 0};

// The gear set as the car templates build it, on a bare car with an engine view, and a gear chest (a trigger
// carrying the gear lid). The gear set's random draws are scripted.
class GearSet : public testing_support::PartsBench {
protected:
    GearSet() {
        GameObject& root = car->GetGameObject();
        car->ComponentProvider = &root.AddComponent<EntityCProvider>();
        Create("View_EngineModule", &root.GetTransform());
        BuildEngineCarParts(Engine(), root);
        set = root.GetComponent<EEngineGearsSystemComponent>();
        GameObject& chest = Create("Chest");
        chest.GetTransform().SetPosition(kChest);
        auto& trigger = chest.AddComponent<BoxCollider2D>();
        trigger.SetIsTrigger(true);
        trigger.SetSize({2, 2});
        auto& lid = Part<SubChestOpenComponent>(chest, false);
        lid._target = &chest.GetTransform();
        Init();
    }
    // Breaks the slots `picks` name in turn (each an index into the slots not yet picked), each wobble lasting d.
    void Break(bool enable, std::vector<int> picks, float d = 0.2f) {
        set->_brokenGear = static_cast<int>(picks.size());
        for (int pick : picks) services.ScriptRandom().QueueInt(pick).QueueFloat(d);
        set->EnableGears(enable);
    }
    EGearComponent& Gear(int k) const { return *set->GearAt(k); }
    std::vector<int> Broken() const {
        std::vector<int> out;
        for (const auto& g : set->BrokenList) out.push_back(g->Index);
        return out;
    }
    void Record(EGearComponent& gear) {
        for (auto [name, event] : {std::pair{"DragStart", &gear.DragStart},
                                   {"DragEnd", &gear.DragEnd},
                                   {"OnCompleteStart", &gear.OnCompleteStart},
                                   {"OnCompleteEnd", &gear.OnCompleteEnd},
                                   {"OnError", &gear.OnError}}) {
            PartsBench::Record(name, *event);
        }
        PartsBench::Record("OnDragStart", gear.OnDragStart);
        PartsBench::Record("OnDragEnd", gear.OnDragEnd);
    }

    EEngineGearsSystemComponent* set;
};

// With true every slot shows, the picked ones in their broken look and wobbling, all colliders solid and off;
// with false the picked ones are hidden in their outline look and every collider is a trigger. Each pick is
// uniform over the slots not yet picked.
TEST_F(GearSet, EnableGearsResetsTheSetAndBreaksThePickedSlots) {
    for (bool enable : {true, false}) {
        SCOPED_TRACE(enable ? "true" : "false");
        Break(enable, {4, 0, 1});
        EXPECT_EQ(Broken(), (std::vector<int>{4, 0, 2}));
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE("slot " + std::to_string(k));
            EGearComponent& gear = Gear(k);
            bool broken = k == 4 || k == 0 || k == 2;
            EXPECT_EQ(gear.Index, k);
            EXPECT_EQ(gear.GetGameObject().ActiveSelf(), enable || !broken);
            EXPECT_EQ(gear.Broken(), broken);
            EXPECT_EQ(gear.IsWobbling(), broken);
            GearType look = !broken ? GearType::Gear : enable ? GearType::Broken : GearType::Outline;
            EXPECT_EQ(gear._sr->Sprite(), gear.GetGearSprite(look));
            EXPECT_EQ(gear.PartGear(), enable);
            EXPECT_FALSE(gear._circleCollider->Enabled());
            EXPECT_FLOAT_EQ(gear.Radius(), gear.GetGearSprite(GearType::Gear)->Rect().width / 200);
        }
    }
}

// The wobble turns the gear and its dot to 10 degrees and back, endlessly; stopping it turns the gear back to 0 in
// 0.1 s and sets the dot at once. FadePulsar starts once per slot ever: after a stop, true does nothing.
TEST_F(GearSet, TheWobbleStopsBackAtZeroAndTheFadePulseStartsOnlyOnce) {
    Break(true, {0}, 0.1f);
    EGearComponent& gear = Gear(0);
    Step(5);
    EXPECT_NEAR(gear.GetTransform().LocalEulerAngles().z, 10, 0.5f);
    EXPECT_NEAR(gear.Dot()->LocalEulerAngles().z, 10, 0.5f);
    Step(5);
    EXPECT_LT(gear.GetTransform().EulerAngles().z, 9.5f) << "on its way back";
    gear.SetBroken(false);
    EXPECT_EQ(gear.Dot()->EulerAngles().z, 0);
    Step(5);
    EXPECT_NEAR(gear.GetTransform().EulerAngles().z, 0, 1e-3f);

    gear.FadePulsar(true);
    EXPECT_FLOAT_EQ(gear._sr->GetColor().a, 0.7f);
    StepSeconds(0.76);
    EXPECT_NEAR(gear._sr->GetColor().a, 0.3f, 0.02f);
    gear.FadePulsar(false);
    EXPECT_FLOAT_EQ(gear._sr->GetColor().a, 1);
    gear.FadePulsar(true);
    EXPECT_FALSE(gear.IsFadePulsing());
    EXPECT_FLOAT_EQ(gear._sr->GetColor().a, 1);
}

// RotateGears turns every gear and dot to the angle, those marked Rotate the other way, in-out sine.
TEST_F(GearSet, RotateGearsTurnsTheMarkedGearsTheOtherWay) {
    Break(true, {});
    set->RotateGears(90, 1);
    StepSeconds(1.02);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        float expected = Gear(k).Rotate ? 270 : 90;
        EXPECT_NEAR(Gear(k).GetTransform().EulerAngles().z, expected, 1e-2f);
        EXPECT_NEAR(Gear(k).Dot()->EulerAngles().z, expected, 1e-2f);
    }
    EXPECT_TRUE(Gear(1).Rotate);
    EXPECT_FALSE(Gear(0).Rotate);
}

// Dropped over the chest: the jump is 1 s eased in-sine as a whole, so OnCompleteStart (0.3 s of its time) comes at
// frame 26 (1 - cos(t pi / 2) >= 0.3 from t = 0.506 s); at frame 50 OnDragEnd, the resting order, OnCompleteEnd,
// and the gear hides. Dropped elsewhere: OnError, DragEnd and OnDragEnd at the release, the resting order back at
// 1.45 s of the 1.5 s out-expo return (frame 37), and it breaks again at its end (frame 75).
TEST_F(GearSet, ABrokenGearJumpsIntoTheChestOrWobblesHomeAndBreaksAgain) {
    Break(true, {2});
    services.ScriptRandom().QueueFloat(0.2f);  // the wobble after the return
    EGearComponent& gear = Gear(2);
    Record(gear);
    gear.OnPointerDown({});
    EXPECT_TRUE(trace.empty()) << "not draggable yet";
    gear.IsDraggable = true;
    gear.SetCollider(true);
    int resting = gear.RestingOrder();

    gear.OnPointerDown({});
    EXPECT_EQ(trace, (std::vector<Raised>{{"DragStart", 0}, {"OnDragStart 2", 0}}));
    EXPECT_EQ(gear._sr->SortingOrder(), resting + 2);
    EXPECT_FALSE(gear.Broken());
    gear.GetTransform().SetPosition({0, -3, 0});
    StepCounting(2);
    ResetTrace();
    gear.OnPointerUp({});
    EXPECT_EQ(trace, (std::vector<Raised>{{"OnError", 0}, {"DragEnd", 0}, {"OnDragEnd 2", 0}}));
    StepCounting(36);
    EXPECT_EQ(gear._sr->SortingOrder(), resting + 2);
    StepCounting(1);
    EXPECT_EQ(gear._sr->SortingOrder(), resting);
    StepCounting(37);
    EXPECT_FALSE(gear.Broken());
    StepCounting(1);
    EXPECT_TRUE(gear.Broken());
    EXPECT_EQ(gear.GetTransform().LocalPosition(), (Vec3{0, 0, 0}));

    gear.OnPointerDown({});
    gear.GetTransform().SetPosition(kChest);
    StepCounting(2);
    EXPECT_TRUE(gear.OverChest());
    ResetTrace();
    gear.OnPointerUp({});
    EXPECT_FALSE(gear.IsDraggable);
    StepCounting(60);
    EXPECT_EQ(trace, (std::vector<Raised>{{"OnCompleteStart", 26}, {"OnDragEnd 2", 50}, {"OnCompleteEnd", 50}}));
    EXPECT_FALSE(gear.GetGameObject().ActiveSelf());
    EXPECT_EQ(gear._sr->SortingOrder(), resting);
}

// The new-gears step empties the broken slots: each at its place, scale 1, a trigger, in its outline look.
TEST_F(GearSet, ReplacementGearsTurnsTheBrokenGearsIntoEmptySlots) {
    Break(true, {1, 1});
    for (const auto& ref : set->BrokenList) {
        ref->GetTransform().SetPosition({9, 9, 0});
        ref->GetTransform().SetLocalScale({0, 0, 0});
    }
    set->ReplacementGears();
    EXPECT_EQ(Broken(), (std::vector<int>{1, 2}));
    for (const auto& ref : set->BrokenList) {
        EXPECT_EQ(ref->GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
        EXPECT_EQ(ref->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
        EXPECT_FALSE(ref->PartGear());
        EXPECT_EQ(ref->_sr->Sprite(), ref->GetGearSprite(GearType::Outline));
    }
    std::vector<Transform*> all = set->GetGearTransform();
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all[2], &Gear(1).GetTransform());
    EXPECT_EQ(all[3], Gear(1).Dot());
    set->DisableGears(true);
    for (Transform* t : all) EXPECT_FALSE(t->GetGameObject().ActiveSelf());
}

}  // namespace
