#include <gtest/gtest.h>

#include "PaintScene.h"
#include "engine/Physics/Collider2D.h"

namespace paint_test {

using namespace game;

class SprayCanTest : public PaintScene {
protected:
    // The on-demand station on a passenger car whose points are `points` spread-out positions, its can waiting.
    void ReadyCan(int points) {
        Build();
        StartVisit();
        Step();
        SpreadPoints(points);
        StartOnDemand();
        WaitForCan();
    }
};

// The share is a single-precision sum: 95 shares of 1/100 stay just below 0.95, so the 96th point ends the step;
// 19 of 1/20 reach it. The step ends once, inside the touch, and the points touched later in that physics step or
// afterwards count for nothing. Without points nothing ends it.
TEST_F(SprayCanTest, TheStepEndsOnceAtTheThresholdOfTheSinglePrecisionShare) {
    struct Row {
        int points;
        int endsAt;  // 0: never
    };
    for (Row row : {Row{100, 96}, Row{20, 19}, Row{0, 0}}) {
        SCOPED_TRACE(row.points);
        ReadyCan(row.points);
        GrabCan();
        SprayPoints();
        if (row.endsAt == 0) {
            MoveFinger(FingerFor(Car().GetTransform().Position()), 50);
            EXPECT_EQ(Station().CurrentStep(), 2);
            EXPECT_FALSE(Can().IsUsed);
            EXPECT_EQ(Tool().Progress(), 0);
        } else {
            EXPECT_EQ(PointsCounted(), row.endsAt);
            EXPECT_EQ(Station().CurrentStep(), 3);
            EXPECT_TRUE(Can().IsUsed);
            MoveFinger(FingerFor(Layer().Points().back()->GetTransform().Position()), 10);
            EXPECT_EQ(PointsCounted(), row.endsAt);
            EXPECT_EQ(Station().CurrentStep(), 3);
        }
        ReleaseFinger();
        TearDown();
        Restart();
    }
}

// The completion hands the masks dropped so far to a delayed destroy while the can flies off.
TEST_F(SprayCanTest, TheMasksGoHalfASecondAfterTheCompletion) {
    ReadyCan(20);
    GrabCan();
    SprayPoints(18);
    int before = MasksAlive();
    EXPECT_GT(before, 10);
    SprayPoints(1);
    ASSERT_TRUE(Can().IsUsed);
    EXPECT_TRUE(Tool().Masks().empty());
    Step(24);  // 0.48 s after the completion's frame
    EXPECT_GE(MasksAlive(), before);
    Step();  // 0.5 s
    EXPECT_EQ(MasksAlive(), 0);
    ReleaseFinger();
}

// A mask drops once maskCreationRate (0.03 s) has passed since the last one: every other 0.02 s frame, and at most
// one in a longer frame however much time it holds.
TEST_F(SprayCanTest, AtMostOneMaskDropsInAFrame) {
    ReadyCan(20);
    GrabCan();
    struct Row {
        float frame;
        int frames;
        int masks;
    };
    for (Row row : {Row{0.02f, 10, 5}, Row{0.05f, 6, 6}, Row{0.3f, 3, 3}}) {
        SCOPED_TRACE(row.frame);
        size_t before = Tool().Masks().size();
        for (int i = 0; i < row.frames; ++i) engine->RunFrame(row.frame);
        EXPECT_EQ(Tool().Masks().size() - before, static_cast<size_t>(row.masks));
    }
    ReleaseFinger();
}

// The can is locked until its entrance ends, and again from the completion on: a press then does nothing, and the
// release of a finger that held it through the completion is ignored (the can still counts as dragged).
TEST_F(SprayCanTest, TheCanIgnoresTouchesWhileItIsLocked) {
    Build();
    StartVisit();
    Step();
    SpreadPoints(20);
    StartOnDemand();
    StepUntil([this] { return Station().CurrentStep() == 2; }, 5);
    Step(20);
    engine::Vec3 flying = Can().GetTransform().Position();
    driver->PointerDownWorld(0, flying);
    Step();
    EXPECT_FALSE(Can().OnDrag);
    EXPECT_FALSE(Tool().Dragging());
    driver->PointerUpWorld(0, flying);
    WaitForCan();
    GrabCan();
    SprayPoints();
    ASSERT_TRUE(Can().IsUsed);
    engine::Vec3 leaving = Can().GetTransform().Position();
    ReleaseFinger();
    EXPECT_TRUE(Can().OnDrag);
    Step(60);
    EXPECT_GT(Can().GetTransform().Position().y, leaving.y + 5);
    EXPECT_FALSE(ToolPart<SubPaintToolPulsatorComponent>().IsPulsing());
}

// The action the station hands the can runs at the first drag start only.
TEST_F(SprayCanTest, TheFirstDragActionRunsOnce) {
    ReadyCan(20);
    int runs = 0;
    Tool().OnFirstDragAction([&runs] { ++runs; });
    for (int drag = 0; drag < 3; ++drag) {
        GrabCan();
        ReleaseFinger();
        WaitForCan();
        StepUntil([this] { return ToolPart<SubPaintToolPulsatorComponent>().IsPulsing(); }, 2);
    }
    EXPECT_EQ(runs, 1);
}

// A release flies the can back to its place; a press during that flight stops it where it is, and the pulse and
// the paw come back only when a flight has ended.
TEST_F(SprayCanTest, APressDuringTheFlightBackStopsIt) {
    ReadyCan(20);
    auto& pulse = ToolPart<SubPaintToolPulsatorComponent>();
    auto& hint = ToolPart<SubPaintToolHintComponent>();
    GrabCan();
    MoveFinger(FingerFor(Car().GetTransform().Position()), 20);
    ReleaseFinger();
    Step(20);
    engine::Vec3 midway = Can().GetTransform().Position();
    GrabCan();
    Step(30);
    engine::Vec3 place = Tool()._toolAppearPosition->Position();
    EXPECT_GT(engine::Vec3::Distance(Can().GetTransform().Position(), place), 1);
    EXPECT_GT(engine::Vec3::Distance(midway, place), 1);
    EXPECT_FALSE(pulse.IsPulsing());
    EXPECT_FALSE(hint.Running());
    ReleaseFinger();
    Step(40);
    EXPECT_FALSE(pulse.IsPulsing());
    EXPECT_FALSE(hint.Running());
    Step(15);
    EXPECT_TRUE(pulse.IsPulsing());
    EXPECT_TRUE(hint.Running());
}

// The points a finished run leaves on the car (the hub-made form is removed without a clear) count for nothing in
// the next run on that car: only the new run's own points do.
TEST_F(SprayCanTest, OnlyTheRunsOwnPointsCount) {
    ReadyCan(20);
    GrabCan();
    SprayPoints();
    ReleaseFinger();
    ASSERT_TRUE(StepUntil([this] { return completions == 1; }, 10));
    std::vector<engine::WeakRef<SubPaintProgressPointComponent>> left;
    for (auto* point : Car().GetGameObject().GetComponentsInChildren<SubPaintProgressPointComponent>(true)) {
        if (point->_collider->Enabled()) left.emplace_back(point);
    }
    ASSERT_EQ(left.size(), 1u);
    StartOnDemand();
    WaitForCan();
    GrabCan();
    MoveFinger(FingerFor(left.front()->GetTransform().Position()), 20);
    Step(3);
    EXPECT_TRUE(left.front()->_collider->Enabled());
    ASSERT_GT(PointsCounted(), 0);
    EXPECT_FLOAT_EQ(Tool().Progress(), static_cast<float>(PointsCounted()) / 20);
    ReleaseFinger();
}

// A fixed-route station left in the middle of a drag (the visit ends; the finger's release never reaches the can)
// starts its next run clean: no mask drops before the can is dragged, and the loop sound stopped with the visit.
TEST_F(SprayCanTest, AStationLeftMidDragStartsItsNextRunClean) {
    Build({"PaintModule", "Waiting"});
    StartVisit();
    WaitForCan();
    GrabCan();
    SprayPoints(5);
    ASSERT_EQ(Station().CurrentStep(), 2);
    ASSERT_GT(MasksAlive(), 0);
    Modules().ReturnComplete();
    ASSERT_TRUE(SourcePlaying(AudioSourceType::Loop));
    ASSERT_TRUE(StepUntil([this] { return !Modules().Model.Get(); }, 5));
    EXPECT_FALSE(Tool().Dragging());
    EXPECT_EQ(MasksAlive(), 0);
    EXPECT_FALSE(SourcePlaying(AudioSourceType::Loop));
    driver->PointerUpWorld(0, {0, 0, 0});
    Step(60);
    StartVisit();
    Step();
    WaitForCan();
    Step(10);
    EXPECT_EQ(MasksAlive(), 0);
    EXPECT_FALSE(Tool().Dragging());
    EXPECT_EQ(Tool().Progress(), 0);
}

}  // namespace paint_test
