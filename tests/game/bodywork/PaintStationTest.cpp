#include <gtest/gtest.h>

#include <cmath>

#include "PaintScene.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Collider2D.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/stations/bodywork/paint/PaintModule.h"

namespace paint_test {

using namespace game;

class PaintStationTest : public PaintScene {
protected:
    engine::Transform& Wheel(int child) const {
        return Car()
            .GetEntityComponent<ESelectParentElementComponent>()
            ->DefaultElement.ChildElements[child]
            .Element->GetTransform();
    }
    float Turn(int child) const { return Wheel(child).LocalEulerAngles().z; }
    // Sprays the whole body and lets go.
    void PaintTheCar() {
        WaitForCan();
        GrabCan();
        SprayPoints();
        ReleaseFinger();
    }
};

// The hub's way: the station runs its five steps on the car, hands back through OnComplete once, and is gone from
// the module system; the car stands at the exit with still wheels.
TEST_F(PaintStationTest, TheHubMadeStationPaintsTheCarAndHandsBackOnce) {
    Build();
    StartVisit();
    Step();
    StartOnDemand();
    PaintTheCar();
    ASSERT_TRUE(StepUntil([this] { return completions > 0; }, 10));
    EXPECT_NEAR(Car().GetTransform().Position().x, 25, 1e-3);
    float left = Turn(3), right = Turn(2);
    Step(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Modules().GetModule<PaintModuleDynamic>(), nullptr);
    for (const auto& stage : Modules().GetListModule()) EXPECT_NE(stage->Type, ModuleType::PaintModule);
    EXPECT_FLOAT_EQ(Turn(3), left);
    EXPECT_FLOAT_EQ(Turn(2), right);
    EXPECT_FALSE(log.Contains("Exception in"));
}

// Steps 0 and 1 run in one frame: the layer, the points, the palette and the drive-in. The car comes from the left
// with its wheels turning a full turn a second (the left wheel, child 3, and the right, child 2), stops at
// (2.5, 0, 0) with still wheels while the can comes, and later drives out with them turning again.
TEST_F(PaintStationTest, TheCarDrivesInAndOutWithTurningWheels) {
    Build();
    StartVisit();
    Step();
    StartOnDemand();
    EXPECT_EQ(Station().CurrentStep(), 1);
    EXPECT_NEAR(Car().GetTransform().Position().x, -18.83f, 1e-3);
    EXPECT_NE(Layer().UpperLayer(), nullptr);
    float left = Turn(3), right = Turn(2);
    // The spins start at the drive's first tween update.
    StepSeconds(0.1);
    EXPECT_NEAR(std::fmod(left - Turn(3) + 720, 360.0f), 0.08f * 360, 0.01f);
    left = Turn(3);
    right = Turn(2);
    StepSeconds(0.5);
    EXPECT_NEAR(std::fmod(left - Turn(3) + 720, 360.0f), 180, 0.01f);
    EXPECT_NEAR(std::fmod(right - Turn(2) + 720, 360.0f), 180, 0.01f);
    EXPECT_NEAR(Car().GetTransform().Position().x, -18.83f + 21.33f * 0.6f / 2.5f, 1e-3);
    ASSERT_TRUE(StepUntil([this] { return Station().CurrentStep() == 2; }, 3));
    EXPECT_NEAR(Car().GetTransform().Position().x, 2.5f, 1e-4);
    left = Turn(3);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Turn(3), left);
    PaintTheCar();
    ASSERT_TRUE(StepUntil([this] { return Station().CurrentStep() == 4; }, 2));
    StepSeconds(0.1);
    left = Turn(3);
    StepSeconds(0.5);
    EXPECT_NEAR(std::fmod(left - Turn(3) + 720, 360.0f), 180, 0.01f);
}

// The fixed-route form forbids the parental timer to block as it starts, clears itself at its end and hands over
// to the next stage; the next visit runs it again from its first step, the can flying in from where it left. The
// module system's second clear at the end of the visit changes nothing.
TEST_F(PaintStationTest, TheFixedRouteFormRunsEachVisitFromItsFirstStep) {
    Build({"PaintModule", "Waiting"});
    auto& waiting = *Modules().GetListModule()[1]->GetGameObject().GetComponent<WaitingStage>();
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        if (visit == 1) StartVisit();
        EXPECT_EQ(Station().StepCount(), 5);
        EXPECT_EQ(Station().CurrentStep(), 1);
        EXPECT_FALSE(TimerFacade::Instance()->TimerCanBlockGame());
        ASSERT_TRUE(StepUntil([this] { return Station().CurrentStep() == 2; }, 3));
        EXPECT_GT(Can().GetTransform().Position().y, 8);
        PaintTheCar();
        ASSERT_TRUE(StepUntil([&] { return waiting.Starts == visit; }, 10));
        EXPECT_FALSE(Station().IsInitialize && Station().StepCount() > 0);
        // Left from the stage after it: the next client follows, and the station starts with it.
        Modules().ReturnComplete();
        ASSERT_TRUE(StepUntil([this] { return !Modules().Model.Get(); }, 5));
        ASSERT_TRUE(StepUntil([this] { return Modules().Model.Get() != nullptr; }, 3));
    }
    EXPECT_FALSE(log.Contains("Exception in"));
}

// A visit left while the hub-made station runs (its wheels turning) clears and destroys it without a fault, and
// the next client's visit starts.
TEST_F(PaintStationTest, AVisitLeftDuringTheStationEndsCleanly) {
    Build();
    StartVisit();
    Step();
    StartOnDemand();
    Step(10);
    Modules().ReturnComplete();
    ASSERT_TRUE(StepUntil([this] { return !Modules().Model.Get(); }, 5));
    EXPECT_EQ(Modules().GetModule<PaintModuleDynamic>(), nullptr);
    ASSERT_TRUE(StepUntil([this] { return Modules().Model.Get() != nullptr; }, 3));
    Step(10);
    EXPECT_EQ(completions, 0);
    for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace paint_test
