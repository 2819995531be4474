#include <gtest/gtest.h>

#include "DerustScene.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/stations/bodywork/derust/DerustModuleDynamic.h"

namespace paint_test {

using namespace game;

class DerustStationTest : public DerustScene {
protected:
    float Turn(int child) const {
        return Car()
            .GetEntityComponent<ESelectParentElementComponent>()
            ->DefaultElement.ChildElements[child]
            .Element->GetTransform()
            .LocalEulerAngles()
            .z;
    }
    DerustStation& Derust() const { return dynamic_cast<DerustStation&>(Grinding()); }
    // Grinds until the grinder is done; the finish step has started.
    void GrindAll() {
        WaitForGrinder();
        GrabGrinder();
        GrindStains();
        LetGo();
        ASSERT_TRUE(GrinderPart().IsUsed);
    }
};

// The finish step has two enders (the layer's fade, 0.5 s, and the finish sparkles) and the drive-out a third: the
// first ends the step and starts the drive-out, the second ends the station, and the third changes nothing. With a
// 2 s finish and a 1 s drive the drive-out starts at 0.5 s and its arrival ends the station at 1.5 s; with 0.3 s
// they start at 0.3 s and the fade ends the station at 0.5 s, the car still rolling. Either form ends once; the
// on-demand form stops its car and wheels when it hands back, the fixed-route one only its wheels.
TEST_F(DerustStationTest, TheFirstOfTheFinishEndsStartsTheDriveOutAndTheSecondEndsTheStation) {
    struct Row {
        bool onDemand;
        float finish;
        double out, end;
    };
    for (Row row :
         {Row{true, 2, 0.5, 1.5}, Row{true, 0.3f, 0.3, 0.5}, Row{false, 2, 0.5, 1.5}, Row{false, 0.3f, 0.3, 0.5}}) {
        SCOPED_TRACE(testing::Message() << row.onDemand << " " << row.finish);
        Build(row.onDemand ? std::vector<std::string>{"Waiting"}
                           : std::vector<std::string>{"Waiting", "DerustModule", "WinModule"});
        completions = 0;
        StartVisit();
        Step();
        SpreadStains(10);
        if (row.onDemand) {
            StartMade("DerustModuleDynamic");
        } else {
            Modules().NextStage();
            StepUntil([this] { return Grinding().IsInitialize; }, 5);
        }
        EXPECT_EQ(Grinding().StepCount(), row.onDemand ? 5 : 8);
        Part<DerustWinParticlesComponent>()._winParticlesDuration = row.finish;
        Part<DerustMoveComponent>()._movableSpeed = 1;
        engine::WeakRef<DerustStation> station = &Derust();
        GrindAll();
        double done = LockedAt();
        double out = -1, end = -1;
        while (Now() - done < 2.5) {
            Step();
            DerustStation* running = station.Get();
            if (out < 0 && Car().GetTransform().Position().x > 2.5f + 1e-4f) out = Now() - done;
            if (end < 0 && (!running || running->Ended())) end = Now() - done;
        }
        EXPECT_NEAR(out, row.out, 0.021);
        EXPECT_NEAR(end, row.end, 0.021);
        if (row.onDemand) {
            EXPECT_EQ(completions, 1);
            EXPECT_EQ(Modules().GetModule<DerustModuleDynamic>(), nullptr);
        } else {
            EXPECT_EQ(Modules().GetCurrentModuleIndex(), 2) << "one NextStage";
            EXPECT_NEAR(Car().GetTransform().Position().x, 25, 1e-3) << "the car rolls on to the exit";
        }
        float left = Turn(3);
        float x = Car().GetTransform().Position().x;
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(Turn(3), left);
        EXPECT_FLOAT_EQ(Car().GetTransform().Position().x, x);
        TearDown();
        Restart();
    }
}

// The drive's arrival ends the step only while the station's object is active.
TEST_F(DerustStationTest, AnArrivalAfterTheStationIsHiddenIsIgnored) {
    Build();
    StartVisit();
    Step();
    SpreadStains(10);
    StartMade("DerustModuleDynamic");
    ASSERT_EQ(Grinding().CurrentStep(), 1);
    Grinding().GetGameObject().SetActive(false);
    StepSeconds(3);
    EXPECT_NEAR(Car().GetTransform().Position().x, 2.5f, 1e-3);
    EXPECT_EQ(Grinding().CurrentStep(), 1);
    Grinding().GetGameObject().SetActive(true);
    Part<DerustMoveComponent>().SetPosition({2.5f, 0, 0});
    Part<DerustMoveComponent>().MoveAnimation();
    StepSeconds(2.6);
    EXPECT_EQ(Grinding().CurrentStep(), 2);
}

}  // namespace paint_test
