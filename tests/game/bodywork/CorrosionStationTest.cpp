#include <gtest/gtest.h>

#include "DerustScene.h"
#include "engine/Physics/PolygonCollider2D.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/stations/bodywork/corrosion/CorrosionStation.h"
#include "game/stations/bodywork/corrosion/EliminationCorrosionModuleDynamic.h"
#include "game/stations/bodywork/kit/RevealLayer.h"

namespace paint_test {

using namespace game;

class CorrosionStationTest : public DerustScene {
protected:
    // The station on a passenger car with 10 spread-out stains: made on demand, or as a stage after a waiting one.
    void StartStation(bool onDemand) {
        Build(onDemand ? std::vector<std::string>{"Waiting"}
                       : std::vector<std::string>{"Waiting", "EliminationCorrosionModule", "WinModule"});
        StartVisit();
        Step();
        SpreadStains(10);
        if (onDemand) {
            StartMade("EliminationCorrosionModuleDynamic");
        } else {
            Modules().NextStage();
            StepUntil([this] { return Grinding().IsInitialize; }, 5);
        }
    }
    void Grind() {
        WaitForGrinder();
        GrabGrinder();
        GrindStains();
        LetGo();
    }
    void Spray() {
        StepUntil([this] { return !Part<PaintToolComponent>().PaintTool()->IsUsed; }, 5);
        Hold(Part<PaintToolComponent>().PaintTool()->GetTransform());
        SprayAll();
        LetGo();
    }
};

// Both forms run the twelve steps, the lift bringing the car up first; only the on-demand one encourages the child
// as the can starts to fly in and praises it with the finish (each line within a second: one still playing fades
// out first). At its end it hands back once, with the microbes'
// outline gone and its lift stopped where the car was; the fixed-route form asks for the next stage once and a
// second clear does nothing.
TEST_F(CorrosionStationTest, BothFormsRunTheTwelveStepsAndOnlyTheOnDemandOneSpeaksUp) {
    for (bool onDemand : {true, false}) {
        SCOPED_TRACE(onDemand);
        completions = 0;
        StartStation(onDemand);
        EXPECT_EQ(Grinding().StepCount(), 12);
        EXPECT_EQ(Grinding().CurrentStep(), 2);
        engine::WeakRef<AbstractModuleModel> station = &Grinding();
        engine::WeakRef<DerustMicrobeComponent> microbes = &Part<DerustMicrobeComponent>();
        ASSERT_GE(StepUntilStepIs(4, 3), 0);
        EXPECT_NE(microbes->BodyCollider(), nullptr);
        Grind();
        int64_t canFlies = StepUntilStepIs(8, 3);
        ASSERT_GE(canFlies, 0);
        Heard("PaintVoice");
        StepSeconds(1);  // a line still playing fades out first
        EXPECT_EQ(Started(AudioSourceType::Voice, canFlies).size(), onDemand ? 1u : 0u);
        Spray();
        int64_t finish = StepUntilStepIs(10, 3);
        ASSERT_GE(finish, 0);
        StepSeconds(1);
        EXPECT_EQ(Started(AudioSourceType::Voice, finish).size(), onDemand ? 1u : 0u);
        ASSERT_GE(StepUntilStepIs(11, 3), 0);
        StepUntil([&] { return completions > 0 || Modules().GetCurrentModuleIndex() == 2; }, 4);
        if (onDemand) {
            EXPECT_EQ(completions, 1);
            EXPECT_EQ(station.Get(), nullptr);
            float y = Car().GetTransform().Position().y;
            StepSeconds(0.5);
            EXPECT_FLOAT_EQ(Car().GetTransform().Position().y, y) << "the lift stopped";
        } else {
            EXPECT_EQ(Modules().GetCurrentModuleIndex(), 2);
            station->ClearModule();
            EXPECT_EQ(Modules().GetCurrentModuleIndex(), 2);
        }
        Step();
        auto& groups = *Car().GetEntityComponent<ESelectParentElementComponent>();
        EXPECT_EQ(BodyRenderer(groups.DefaultElement)->GetGameObject().GetComponent<engine::PolygonCollider2D>(),
                  nullptr);
        EXPECT_FALSE(log.Contains("Exception in"));
        TearDown();
        Restart();
    }
}

}  // namespace paint_test
