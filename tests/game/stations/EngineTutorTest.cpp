#include <gtest/gtest.h>

#include <string>

#include "EngineScene.h"
#include "engine/Core/GameObject.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EGearComponent.h"
#include "game/stations/mechanical/engine/EngineGearsReplacementComponent.h"
#include "game/stations/mechanical/engine/SubGearsDraggableComponent.h"

using namespace engine;
using namespace game;

namespace stations_test {

namespace {

// The on-demand engine station on the real passenger car, whose idle tutorial arms a stage at each working step.
class EngineTutor : public EngineScene {
protected:
    void SetUp() override { Build(true); }
    void StartStation() {
        StartVisit();
        Step();
        play = std::make_unique<testing_support::EngineStationPlay>(*driver, Stage());
    }
    EngineTutorComponent& Tutor() const { return StepPart<EngineTutorComponent>(); }
    // Idle until the hint shows (false if it never does).
    bool IdleUntilShown() {
        return StepUntil([&] { return Tutor().ShowTutor(); }, Tutor()._timeBeforeShowing + 0.5);
    }
    // A touch away from everything, which stops a showing.
    void TouchAside() {
        driver->PointerDownWorld(0, {12, -9, 0});
        Step();
        driver->PointerUpWorld(0, {12, -9, 0});
        Step();
    }
    bool HandShown() const {
        GameObject* hand = driver->Find(Stage().GetGameObject().Path() + "/EngineTutor/TutorKit/Hand");
        return hand && hand->ActiveInHierarchy();
    }
    std::string why;
};

}  // namespace

// The bottle stage demonstrates only bottles not yet dropped, raising that bottle's ghost; when a touch ends the
// showing the first bottle's OffTutor resumes the pulse, but not while a bottle is held.
TEST_F(EngineTutor, BottleStageShowsBottlesLeftAndResumesThePulseOnlyWhenNoneIsHeld) {
    PlayToBottles();
    ASSERT_EQ(Tutor().Type(), TutorEngineType::Bottle);
    DropBottle(Bottle::WashBottle, FillerOf(Bottle::WashBottle).GetTransform().Position());
    const TutorItemInfo& ghosts = Tutor()._item[3];
    for (int showing = 0; showing < 4; ++showing) {
        SCOPED_TRACE(showing);
        ASSERT_TRUE(IdleUntilShown());
        Transform* shown = Tutor().Demonstrated();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, &BottleOf(Bottle::WashBottle).GetTransform());
        int index = static_cast<int>(shown->GetGameObject().GetComponent<SubBottleDraggableComponent>()->Type);
        EXPECT_EQ(ghosts.ItemRenders[static_cast<size_t>(index)]->SortingOrder(), ghosts.OrderItemMax + 1);
        TouchAside();
        EXPECT_FALSE(HandShown());
    }
    int offTutor = 0;
    Subscription count = Fluids()._subComponent[0]->OffTutor.Add([&] { ++offTutor; });
    ASSERT_TRUE(IdleUntilShown());
    TouchAside();
    EXPECT_EQ(offTutor, 1) << "nothing held";
    ASSERT_TRUE(IdleUntilShown());
    SubBottleDraggableComponent& oil = BottleOf(Bottle::OilBottle);
    driver->PointerDownWorld(0, oil.GetTransform().Position());
    Step();
    EXPECT_TRUE(oil.Drag);
    EXPECT_FALSE(Tutor().ShowTutor());
    EXPECT_EQ(offTutor, 1) << "a bottle held";
    driver->PointerUpWorld(0, oil.GetTransform().Position());
    Step();
}

// The broken-gears stage never demonstrates a gear already in the chest.
TEST_F(EngineTutor, BrokenGearsStageSkipsGearsInTheChest) {
    StartStation();
    ASSERT_TRUE(play->BlowPuffs(why)) << why;
    ASSERT_EQ(Tutor().Type(), TutorEngineType::BrokenGears);
    auto& gears = CarPart<EEngineGearsSystemComponent>();
    EGearComponent* first = gears.BrokenList[0].Get();
    ASSERT_TRUE(StepUntil([&] { return first->IsDraggable; }, 5));
    StepSeconds(1);
    Transform* chest = Stage().GetTransform().Find("BrokenGearsStep/ScrapChest");
    ASSERT_TRUE(driver->DragPath({DragStop::At(first->GetTransform().Position()), DragStop::At(chest->Position())}, 0.4,
                                 0.3, &why))
        << why;
    ASSERT_TRUE(StepUntil([&] { return !first->GetGameObject().ActiveSelf(); }, 3));
    for (int showing = 0; showing < 4; ++showing) {
        SCOPED_TRACE(showing);
        ASSERT_TRUE(IdleUntilShown());
        Transform* shown = Tutor().Demonstrated();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, &first->GetTransform());
        EXPECT_TRUE(shown->GetGameObject().GetComponent<EGearComponent>()->Broken());
        TouchAside();
    }
}

// The new-gears stage's ghost starts at the conveyor gear's size and grows to its slot's size along the path.
TEST_F(EngineTutor, NewGearsGhostGrowsFromTheConveyorSizeToTheSlotSize) {
    StartStation();
    ASSERT_TRUE(play->BlowPuffs(why) && play->GearsIntoTheChest(why)) << why;
    ASSERT_EQ(Tutor().Type(), TutorEngineType::NewGears);
    auto& step = StepPart<EngineGearsReplacementComponent>();
    ASSERT_TRUE(StepUntil([&] { return step._subComponent[0]->_circleCollider->Enabled(); }, 6));
    ASSERT_TRUE(IdleUntilShown());
    auto* gear = Tutor().Demonstrated()->GetGameObject().GetComponent<SubGearsDraggableComponent>();
    ASSERT_NE(gear, nullptr);
    Transform& ghost = Tutor()._item[2].ItemRenders[0]->GetTransform();
    EXPECT_EQ(ghost.LocalScale(), gear->GetTransform().LocalScale());
    const auto& record = Tutor()._subProvider->GetSubModuleComponent<SubTutorMoveComponent>()->_animation[2];
    StepSeconds(IdleTutorComponent::kShowDelay + record.Duration + 0.05);
    EXPECT_LT(Vec3::Distance(ghost.LocalScale(), gear->GearSize), 1e-3f);
}

// A showing with nothing to demonstrate is skipped: no hand, and the idle count starts again.
TEST_F(EngineTutor, AShowingWithNothingToDemonstrateIsSkipped) {
    PlayToBottles();
    for (const auto& bottle : Fluids()._subComponent) bottle->CompliteBottle = true;
    bool shown = false;
    int restarts = 0;
    float last = Tutor().CurrentTime();
    for (double until = Now() + 2 * Tutor()._timeBeforeShowing; Now() < until;) {
        Step();
        shown = shown || Tutor().ShowTutor() || HandShown();
        if (Tutor().CurrentTime() < last) ++restarts;
        last = Tutor().CurrentTime();
    }
    EXPECT_FALSE(shown);
    EXPECT_GE(restarts, 1) << "the idle count starts again at each skipped showing";
}

}  // namespace stations_test
