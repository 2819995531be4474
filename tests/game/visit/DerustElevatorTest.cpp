#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VisitRig.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Format.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/stations/bodywork/corrosion/DerustElevatorComponent.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

using Move = DerustElevatorMoveType;

DerustElevatorAnimationSettingModel Settings(Move type, float coefficient, float from, float to) {
    return {type, coefficient, 1, {2, from}, {2, to}, {1, -2}, {1, 2}, {1, -1}, {1, 3}};
}

// The corrosion station's lift on a stage of its own, with the rig's car; platform and car stand elsewhere.
class DerustElevatorTest : public VisitRig {
protected:
    DerustElevatorComponent& AddLift(std::vector<DerustElevatorAnimationSettingModel> settings) {
        DerustElevatorComponent* built = nullptr;
        _stage = &AddStage("CorrosionLift", [&](GameObject& stage, ModuleComponentProvider& registry) {
            GameObject& lift = Engine().CreateGameObject("Lift", &stage.GetTransform());
            built = &lift.AddComponent<DerustElevatorComponent>();
            built->_spriteSupportElevator = &Picture(lift, "Support");
            built->_spriteElevetor = &Picture(lift, "Platform");
            built->_elevatorAnimationSettingModels = std::move(settings);
            registry.Components.emplace_back(built);
        });
        built->_spriteElevetor->GetTransform().SetPosition({7, 7, 0});
        Car().GetTransform().SetPosition({-5, 5, 0});
        return *built;
    }
    SpriteRenderer& Picture(GameObject& parent, const char* name) {
        auto& sprite = Engine().CreateGameObject(name, &parent.GetTransform()).AddComponent<SpriteRenderer>();
        sprite.SetSprite(SpriteCatalog::Of(Engine()).Get("visit_lift_support"));
        sprite.SetDrawMode(SpriteDrawMode::Sliced);
        return sprite;
    }
    CountingModule& Stage() { return *_stage; }

    CountingModule* _stage = nullptr;
};

struct ThresholdRow {
    const char* name;
    float coefficient, from, to;
    // Frames after the call: loading screens asked for, and steps ended (UseCompliteLoad on, UseCompliteUp off).
    std::vector<int> screens, completes;
};

// From 1 to 8 in 1 s (out-quad), past 8 / 2 = 4 from the 13th frame; the wait it starts ends the step 1.5 s
// later. With a coefficient of 1 the end height is never exceeded; a start above the threshold asks at once.
TEST_F(DerustElevatorTest, TheUpMoveAsksForTheLoadingScreenOnceAtItsThreshold) {
    const std::vector<ThresholdRow> rows = {
        {"coefficient 2", 2, 1, 8, {13}, {88}},
        {"coefficient 1", 1, 1, 8, {}, {}},
        {"start above the threshold", 2, 5, 8, {1}, {76}},
    };
    for (const ThresholdRow& row : rows) {
        DerustElevatorComponent& lift = AddLift({Settings(Move::Up, row.coefficient, row.from, row.to)});
        lift.UseCompliteLoad = true;
        size_t screensBefore = LoadScreenFrames().size();
        int64_t start = Frame();
        int callbacks = 0;
        lift.ElevatorMove(Move::Up, [&] { ++callbacks; });
        Step(130);
        EXPECT_EQ(callbacks, 1) << row.name;
        EXPECT_FALSE(lift.MoveUpLatched()) << row.name;
        std::vector<int> screens, completes;
        for (size_t i = screensBefore; i < LoadScreenFrames().size(); ++i) {
            screens.push_back(static_cast<int>(LoadScreenFrames()[i] - start));
        }
        for (int64_t f : Stage().completeFrames) completes.push_back(static_cast<int>(f - start));
        EXPECT_EQ(screens, row.screens) << row.name;
        EXPECT_EQ(completes, row.completes) << row.name;
    }
}

// DownUp puts car and platform at their starts at once, plays no loop on the way and the stop sound after its
// end; the step ends before the callback runs.
TEST_F(DerustElevatorTest, DownUpJumpsToTheStartsEndsTheStepThenCallsBackThenStops) {
    DerustElevatorComponent& lift = AddLift({Settings(Move::DownUp, 2, 6, 1)});
    lift.UseCompliteDownUp = true;
    std::vector<std::string> journal;
    Stage().onStep = [&] { journal.push_back("step"); };
    MarkLoop();
    lift.ElevatorMove(Move::DownUp, [&] { journal.push_back("callback"); });
    EXPECT_FLOAT_EQ(Car().GetTransform().Position().y, -1);
    EXPECT_FLOAT_EQ(lift._spriteElevetor->GetTransform().Position().y, -2);
    Step(49);
    EXPECT_TRUE(LoopStartsSinceMark().empty());
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"step", "callback"}));
    EXPECT_EQ(LoopStartsSinceMark(), (std::vector<std::string>{"+50 once Stop_7_MainMenu 0.5"}));
    EXPECT_FLOAT_EQ(Car().GetTransform().Position().y, 3);
}

// ClearPosition puts the platform at the Up start and the car at the Up end; without Up settings (a second clear)
// nothing moves. Clear lets a running move go on to its end; StopMoves stops it.
TEST_F(DerustElevatorTest, ClearingTwiceIsHarmlessAndOnlyStopMovesStopsAMove) {
    DerustElevatorComponent& lift = AddLift({Settings(Move::Up, 2, 1, 8), Settings(Move::DownUp, 2, 6, 1)});
    lift.ElevatorMove(Move::DownUp);
    Step(10);
    lift.Clear();
    EXPECT_FLOAT_EQ(lift._spriteElevetor->GetTransform().Position().y, -2);
    EXPECT_FLOAT_EQ(lift._spriteSupportElevator->Size().y, 1);
    Step(41);
    EXPECT_FLOAT_EQ(lift._spriteElevetor->GetTransform().Position().y, 2) << "the move went on";
    Car().GetTransform().SetPosition({-5, 5, 0});
    lift.Clear();
    EXPECT_FLOAT_EQ(Car().GetTransform().Position().y, 5);
    EXPECT_THROW(lift.ElevatorMove(Move::Up), std::out_of_range);

    DerustElevatorComponent& again = AddLift({Settings(Move::DownUp, 2, 6, 1)});
    again.ElevatorMove(Move::DownUp);
    Step(10);
    float y = Car().GetTransform().Position().y;
    again.StopMoves();
    Step(45);
    EXPECT_FLOAT_EQ(Car().GetTransform().Position().y, y);
}

}  // namespace
