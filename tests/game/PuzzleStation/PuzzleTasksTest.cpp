#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PuzzleBench.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/stations/bodywork/puzzle/SubReSizeItemGridLineComponent.h"

using namespace engine;
using namespace game;
using testing_support::PuzzleBench;

namespace {

class PuzzleTasks : public PuzzleBench {
protected:
    void PullAll() {
        for (int id : std::vector<int>(Broken())) Pull(id, {0, 3, 0});
    }
    // The pull task over: the fit task started, its shelf slid in (off: at once).
    void ToTheShelf() {
        station->onStep = [this] {
            if (station->completions == 1) fit->SettingItemStart();
        };
        pull->RemovableStart();
        PullAll();
    }
};

// Which parts are broken: the car's own list when it has one, else as many distinct random ids as the scene
// allows; the task ends after as many parts as were chosen.
TEST_F(PuzzleTasks, ThePartsChosenAreTheCarsOwnElseDistinctRandomOnes) {
    struct Case {
        const char* name;
        int max;
        std::vector<int> listed;
        std::vector<int> draws;
        std::vector<int> chosen;
    };
    const Case cases[] = {
        {"three of six drawn, a repeat drawn again", 3, {}, {5, 2, 5, 0}, {5, 2, 0}},
        {"more wanted than there are: all six", 8, {}, {3, 1, 4, 0, 5, 2}, {3, 1, 4, 0, 5, 2}},
        {"the car lists 1 and 4: no draw", 3, {1, 4}, {}, {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int draw : c.draws) services.ScriptRandom().QueueInt(draw);
        Build({.parts = 6, .maxRemovable = c.max, .listed = c.listed});
        Initialize();
        EXPECT_EQ(Broken(), c.chosen);
        EXPECT_EQ(pull->RemovableIndex(), brokenList->BrokenId);  // one list
        for (int id = 0; id < 6; ++id) {
            bool chosen = std::count(c.chosen.begin(), c.chosen.end(), id) == 1;
            EXPECT_EQ(Part(id).ItemModels.ThisSprite->Sprite() == &broken, chosen) << id;
        }
        pull->RemovableStart();
        for (size_t n = 0; n < c.chosen.size(); ++n) {
            EXPECT_EQ(station->completions, 0);
            Pull(c.chosen[n], {0, 3, 0});
        }
        EXPECT_EQ(station->completions, 1);
        EXPECT_FALSE(removable->ParrentConteiner->ActiveSelf());
    }
}

// Only the chosen parts take touches; with the broken look off they keep their own sprite.
TEST_F(PuzzleTasks, WithoutTheBrokenLookTheChosenPartsLookWholeButStillComeOff) {
    services.ScriptRandom().QueueInt(2).QueueInt(0);
    Build({.parts = 4, .maxRemovable = 2, .brokenLook = false});
    Initialize();
    pull->RemovableStart();
    for (int id = 0; id < 4; ++id) {
        EXPECT_EQ(Part(id).ItemModels.ThisSprite->Sprite(), &normal);
        EXPECT_EQ(Part(id).ItemModels.Collider->Enabled(), id == 0 || id == 2) << id;
    }
}

// A pull of 1.9 units snaps back in 0.2 s with its outline hidden again; 2.0 units makes the part a falling body
// with its outline kept.
TEST_F(PuzzleTasks, APullOfTwoUnitsTakesThePartOffAShorterOneSnapsBack) {
    services.ScriptRandom().QueueInt(0).QueueInt(1);
    Build({.parts = 4, .maxRemovable = 2});
    Initialize();
    pull->RemovableStart();
    Vec3 home = Part(0).GetTransform().Position();
    Part(0).OnPointerDown(finger);
    EXPECT_TRUE(Outline(0).ActiveSelf());
    EXPECT_FALSE(Part(0).ItemModels.Collider->Enabled());
    Part(0).GetTransform().SetPosition(home + Vec3{1.9f, 0, 0});
    Part(0).OnPointerUp(finger);
    EXPECT_FALSE(Outline(0).ActiveSelf());
    StepSeconds(0.1);
    EXPECT_NE(Part(0).GetTransform().Position(), home);
    StepSeconds(0.14);
    EXPECT_EQ(Part(0).GetTransform().Position(), home);
    EXPECT_TRUE(Part(0).ItemModels.Collider->Enabled());
    EXPECT_EQ(Part(0).ItemModels.Body->BodyType(), RigidbodyType2D::Kinematic);

    Pull(0, {2.0f, 0, 0});
    EXPECT_TRUE(Outline(0).ActiveSelf());
    EXPECT_EQ(Part(0).ItemModels.Body->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FALSE(Part(0).ItemModels.Collider->Enabled());
    EXPECT_EQ(pull->RemovableCount(), 1);
}

// The last part's OnComplete ends the step (the fit task starts inside it) before its OnDragUp.
TEST_F(PuzzleTasks, TheLastPartEndsTheStepBeforeItsRelease) {
    services.ScriptRandom().QueueInt(1);
    Build({.parts = 3, .maxRemovable = 1});
    Initialize();
    std::vector<std::string> order;
    station->onStep = [&] { order.push_back("step ends"); };
    Subscription up = Part(1).OnDragUp.Add([&](int, bool off) { order.push_back(off ? "up, off" : "up"); });
    pull->RemovableStart();
    Pull(1, {0, 3, 0});
    EXPECT_EQ(order, (std::vector<std::string>{"step ends", "up, off"}));
    EXPECT_FALSE(groups->BrokenPartsModelElement.ParentObject->ActiveSelf());
    EXPECT_TRUE(Outline(1).ActiveSelf());  // the release shows it again, in a hidden group
}

// Ids 4, 0 and 2: their slots are offered and laid out in that order, one offset apart, with their outlines; the
// slots take touches once the shelf is in.
TEST_F(PuzzleTasks, TheShelfOffersTheChosenSlotsInTheirOrder) {
    services.ScriptRandom().QueueInt(4).QueueInt(0).QueueInt(2);
    Build({.parts = 6, .maxRemovable = 3, .slide = true});
    Initialize();
    ToTheShelf();
    EXPECT_EQ(fit->SettingItemCount(), 3);
    const int order[] = {4, 0, 2};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Slot(order[k]).GetGameObject().ActiveSelf());
        EXPECT_EQ(Slot(order[k]).GetTransform().LocalPosition(), (Vec3{0, -3.0f * static_cast<float>(k), 0}));
        EXPECT_FALSE(Slot(order[k]).GetItemModel().Collider->Enabled());
    }
    for (int id = 0; id < 6; ++id) {
        bool chosen = id == 4 || id == 0 || id == 2;
        EXPECT_EQ(Outline(id).ActiveSelf(), chosen) << id;
        EXPECT_EQ(Slot(id).GetGameObject().ActiveSelf(), chosen) << id;
    }
    EXPECT_TRUE(fit->_gridDraggElement->ActiveSelf());
    StepSeconds(0.6);
    EXPECT_TRUE(Slot(4).GetItemModel().Collider->Enabled());
}

// The shelf slide off: the shelf stands in place at once and the slots take touches at once.
TEST_F(PuzzleTasks, WithoutTheSlideTheSlotsTakeTouchesAtOnce) {
    services.ScriptRandom().QueueInt(1);
    Build({.parts = 3, .maxRemovable = 1, .slide = false});
    Initialize();
    ToTheShelf();
    EXPECT_EQ(fit->_gridDraggElement->GetTransform().GetChild(0)->Position(), (Vec3{30, 0, 0}));
    EXPECT_TRUE(Slot(1).GetItemModel().Collider->Enabled());
}

// A drop 10.4 units from the spot fits the part (its id leaves the broken list at the drop, the fit takes 1.0 s);
// 10.5 units wobbles it back to the shelf in 1.2 s. Only the dragged slot takes touches until its animation ends.
TEST_F(PuzzleTasks, ADropWithinTenPointFourUnitsFitsThePart) {
    services.ScriptRandom().QueueInt(0).QueueInt(1);
    Build({.parts = 4, .maxRemovable = 2});
    Initialize();
    ToTheShelf();
    Vec3 spot = Spot(0).GetTransform().Position();
    Vec3 shelf = Slot(0).GetTransform().Position();
    Slot(0).OnPointerDown(finger);
    EXPECT_FALSE(Slot(1).GetItemModel().Collider->Enabled());
    Slot(0).GetTransform().SetPosition(spot + Vec3{10.5f, 0, 0});
    Slot(0).OnPointerUp(finger);
    EXPECT_EQ(Broken(), (std::vector<int>{0, 1}));
    StepSeconds(1.18);
    EXPECT_FALSE(Slot(1).GetItemModel().Collider->Enabled());
    StepSeconds(0.04);
    EXPECT_EQ(Slot(0).GetTransform().Position(), shelf);
    EXPECT_TRUE(Slot(0).GetItemModel().Collider->Enabled());
    EXPECT_TRUE(Slot(1).GetItemModel().Collider->Enabled());

    DropSlot(0, spot + Vec3{10.4f, 0, 0});
    EXPECT_EQ(Broken(), (std::vector<int>{1}));
    EXPECT_TRUE(Outline(0).ActiveSelf());
    StepSeconds(0.98);
    EXPECT_TRUE(Slot(0).GetGameObject().ActiveSelf());
    StepSeconds(0.04);
    EXPECT_FALSE(Slot(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Outline(0).ActiveSelf());
    EXPECT_EQ(fit->SettingItemCount(), 1);
}

// With the wheels last, each wheel's second spot is the other wheel's: a wheel far from its own spot fits the
// other's, and the other wheel then fits the spot left empty; a light never takes a second spot.
TEST_F(PuzzleTasks, TwoWheelsCanSwapSpots) {
    services.ScriptRandom().QueueInt(2).QueueInt(3).QueueInt(1).QueueInt(0);  // the last: a next slot to the centre
    Build({.parts = 4, .maxRemovable = 3});
    Initialize();
    ToTheShelf();
    EXPECT_EQ(Slot(2).GetItemModel().SubTargetObject.Id, 3);
    EXPECT_EQ(Slot(3).GetItemModel().SubTargetObject.Id, 2);
    DropSlot(2, Spot(3).GetTransform().Position() + Vec3{30, 0, 0});  // out of reach of both
    StepSeconds(1.3);
    DropSlot(2, Spot(3).GetTransform().Position());
    EXPECT_EQ(Slot(2).CurrentTargetId(), 3);
    StepSeconds(1.1);
    EXPECT_FALSE(Outline(3).ActiveSelf());
    EXPECT_TRUE(Outline(2).ActiveSelf());
    DropSlot(3, Spot(2).GetTransform().Position());
    EXPECT_EQ(Slot(3).CurrentTargetId(), 2);
    StepSeconds(1.1);
    DropSlot(1, Spot(2).GetTransform().Position());  // a light onto a filled spot out of its reach
    EXPECT_EQ(Broken(), (std::vector<int>{1}));
    StepSeconds(1.3);
    DropSlot(1, Spot(1).GetTransform().Position());
    StepSeconds(1.1);
    EXPECT_EQ(station->completions, 2);
    EXPECT_TRUE(Broken().empty());
    EXPECT_FALSE(items->ParrentConteiner->ActiveSelf());
    EXPECT_TRUE(fit->_gridDraggElement->ActiveSelf());
}

// A fit from the slot standing at local y -3 sends one remaining slot, drawn from the smallest remaining id's
// position on, to the centre in 0.5 s; it takes no touch during the glide.
TEST_F(PuzzleTasks, AFitFromTheCentreBringsANextSlotThere) {
    services.ScriptRandom().QueueInt(3).QueueInt(1).QueueInt(0).QueueInt(1);
    Build({.parts = 4, .maxRemovable = 3, .wheelsLast = false});
    Initialize();
    ToTheShelf();  // slots 3, 1, 0 at local y 0, -3, -6
    DropSlot(1, Spot(1).GetTransform().Position());
    StepSeconds(1.02);
    // Broken is {3, 0}: the smallest is 0 at position 1, so the draw is from 1 to 1: id 0.
    EXPECT_FALSE(Slot(0).GetItemModel().Collider->Enabled());
    StepSeconds(0.25);
    EXPECT_NE(Slot(0).GetTransform().LocalPosition(), (Vec3{0, -3, 0}));
    StepSeconds(0.26);
    EXPECT_EQ(Slot(0).GetTransform().LocalPosition(), (Vec3{0, -3, 0}));
    EXPECT_TRUE(Slot(0).GetItemModel().Collider->Enabled());
    EXPECT_EQ(Slot(3).GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
}

// Clear puts the slots back at local zero, hidden and unhooked, kills a fit under way and puts the shelf back.
TEST_F(PuzzleTasks, ClearStopsAFitUnderWayAndResetsTheShelf) {
    services.ScriptRandom().QueueInt(0).QueueInt(1);
    Build({.parts = 3, .maxRemovable = 2, .slide = true});
    Initialize();
    ToTheShelf();
    StepSeconds(0.6);
    DropSlot(0, Spot(0).GetTransform().Position());
    fit->Clear();
    pull->Clear();
    StepSeconds(1.2);
    EXPECT_EQ(fit->SettingItemCount(), 2);
    EXPECT_FALSE(Slot(0).GetGameObject().ActiveSelf());
    EXPECT_EQ(Slot(0).GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(Slot(0).OnComplete.HasHandlers());
    EXPECT_FALSE(fit->_gridDraggElement->ActiveSelf());
    EXPECT_EQ(fit->_gridDraggElement->GetTransform().GetChild(0)->Position(), (Vec3{40, 0, 0}));
    EXPECT_TRUE(Broken().empty());
}

// An icon of 400 x 100 pixels with maxima 200 x 200 takes half the resize part's own scale; the slot's box grows
// from its authored size only when both scale components changed, and a reused slot grows from that size again.
class SubReSizeItemGridLine : public testing_support::HeadlessEngine {};

TEST_F(SubReSizeItemGridLine, WideIconsShrinkAndTheBoxGrowsFromItsAuthoredSize) {
    struct Case {
        const char* name;
        Vec3 own;
        Vec2 box;
    };
    Sprite::Settings wideSettings;
    wideSettings.name = "wide";
    wideSettings.pixelWidth = 400;
    wideSettings.pixelHeight = 100;
    const Sprite wide{wideSettings};
    const Case cases[] = {
        {"both components change", {1, 1, 1}, {4 * 2 + 1 + 0.5f, 2 * 1 + 1 + 0.5f}},
        {"x only changes: the box stays", {1, 2, 1}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& host = Engine().CreateGameObject("Resize");
        host.GetTransform().SetLocalScale(c.own);
        auto& resize = host.AddComponent<SubReSizeItemGridLineComponent>();
        resize.IsUsed = true;
        GameObject& slot = Engine().CreateGameObject("Slot");
        auto& box = slot.AddComponent<BoxCollider2D>();
        box.SetSize({2, 1});
        for (int run = 0; run < 2; ++run) {
            slot.GetTransform().SetLocalScale({1, 1, 1});
            resize.ReSizeItems(&wide, slot, &box);
            EXPECT_EQ(slot.GetTransform().LocalScale(), (Vec3{0.5f * c.own.x, 0.5f * c.own.y, 1}));
            EXPECT_EQ(box.Size(), c.box) << run;
        }
    }
}

}  // namespace
