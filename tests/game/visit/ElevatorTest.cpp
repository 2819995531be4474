/*
 * Runs the visit's lift through its moves frame by frame and compares support height, platform,
 * car, sounds, curtain and step ends with worked-out values. AddLift builds a new stage with one
 * lift and stands platform and car at spots that no setting names, so a matching position must
 * come from the move. The rig steps 0.02 s a frame, so a 1 s move takes 50 frames, and times are
 * compared as whole frames counted from the call. _stage points at the newest stage, so Stage()
 * reports only on the lift added last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VisitRig.h"
#include "engine/Core/Format.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/Lift/ElevatorTemplate.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

using Move = ElevatorMoveType;

// Eased progress of a lift tween after `frames` frames of a 1 s move (single tweens ease out-quad).
float Progress(int frames) {
    // Frame 25 gives x = 0.5 and a progress of 0.75, frame 50 gives 1. Past 50 the parabola turns
    // back (frame 75 gives 0.75 again), so callers must stay within the move.
    float x = frames * 0.02f;
    return x * (2 - x);
}

// The share e is taken as already eased and is not clamped.
Vec2 Lerp2(Vec2 a, Vec2 b, float e) {
    return a + (b - a) * e;
}

// Depth is compared exactly, because the moves work with 2D points and must leave z at 0; x and y
// get a tolerance for float rounding in the easing.
void ExpectNear(Vec3 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_EQ(actual.z, 0) << what;
}

// Up and Down share one entry (Down runs it backwards); DownUp, also used by FastDownUp, comes down.
ElevatorAnimationSettingModel UpSettings(float coefficient = 2) {
    // After kind, coefficient and duration come start and end pairs for support size, platform and
    // car. Here the car stays 1 above the platform all the way: -1 over -2 at the bottom, 3 over 2
    // at the top.
    return {Move::Up, coefficient, 1, {2, 0.5f}, {2, 4.5f}, {1, -2}, {1, 2}, {1, -1}, {1, 3}};
}
ElevatorAnimationSettingModel DownSettings() {
    // Only the kind changes. The start and end values keep Up's order and the move swaps them, so
    // a Down support shrinks from 4.5 to 0.5.
    ElevatorAnimationSettingModel s = UpSettings();
    s.Type = Move::Down;
    return s;
}
ElevatorAnimationSettingModel DownUpSettings() {
    // Support, platform and car all travel 5 units here, and x is 3 instead of Up's 1, so a move
    // that picked the wrong entry would show.
    return {Move::DownUp, 2, 1, {2, 6}, {2, 1}, {3, 4}, {3, -1}, {3, 5}, {3, 0}};
}

class ElevatorTest : public VisitRig {
protected:
    // A stage with one lift of the given settings; the platform and the car stand somewhere else.
    ElevatorComponent& AddLift(std::vector<ElevatorAnimationSettingModel> settings) {
        ElevatorComponent* built = nullptr;
        _stage = &AddStage("LiftStage", [&](GameObject& stage, ModuleComponentProvider& registry) {
            built = &BuildElevator(Engine(), stage.GetTransform(), LiftTravel{}, {});
            // The settings must be in place inside this callback: the lift sorts them by kind
            // before AddStage returns, and a duplicate kind throws from there.
            built->_elevatorAnimationSettingModels = std::move(settings);
            registry.Components.emplace_back(built);
        });
        Platform(*built).SetPosition({7, 7, 0});
        Car().GetTransform().SetPosition({-5, 5, 0});
        // The settings all use a width of 2, so a support that reads 2 later was sized by the move
        // and not left over from the build.
        built->_spriteSupportElevator->SetSize({9, 9});
        return *built;
    }
    static Transform& Platform(ElevatorComponent& lift) { return lift._spriteElevetor->GetTransform(); }
    static Vec2 Support(ElevatorComponent& lift) { return lift._spriteSupportElevator->Size(); }
    CountingModule& Stage() { return *_stage; }

    CountingModule* _stage = nullptr;
};

// One kind of move with its expected path. Up and Down start from wherever platform and car stand,
// so their from values are the standing spots. DownUp and FastDownUp jump to their configured
// starts during the call, so their at-call values equal their from values.
struct MoveRow {
    Move type;
    // Where support height, platform and car go from and to.
    float supportFrom, supportTo;
    Vec2 platformFrom, platformTo, carFrom, carTo;
    // Where platform and car stand once the call returns.
    Vec2 platformAtCall, carAtCall;
    // Frames from the call to the callback: 50 for a 1 s move, 1 for FastDownUp.
    int frames;
    // The number in front counts frames since MarkLoop: Up and Down start their loop with the call
    // (+0), the other two play the stop sound only on their last frame.
    std::vector<std::string> loopStarts;
};

TEST_F(ElevatorTest, EachMoveSizesTheSupportCarriesPlatformAndCarAndEndsByItsOwnFlag) {
    const Vec2 standing{7, 7}, carStanding{-5, 5};
    const std::vector<MoveRow> rows = {
        {Move::Up,
         0.5f,
         4.5f,
         standing,
         {1, 2},
         carStanding,
         {1, 3},
         standing,
         carStanding,
         50,
         {"+0 loop platform_down_02_MainMenu 0.15 1"}},
        {Move::Down,
         4.5f,
         0.5f,
         standing,
         {1, -2},
         carStanding,
         {1, -1},
         standing,
         carStanding,
         50,
         {"+0 loop platform_down_02_MainMenu 0.15 1"}},
        {Move::DownUp, 6, 1, {3, 4}, {3, -1}, {3, 5}, {3, 0}, {3, 4}, {3, 5}, 50, {"+50 once Stop_7_MainMenu 0.5"}},
        {Move::FastDownUp, 6, 1, {3, 4}, {3, -1}, {3, 5}, {3, 0}, {3, 4}, {3, 5}, 1, {"+1 once Stop_7_MainMenu 0.5"}},
    };
    for (const MoveRow& row : rows) {
        // With ownFlag true only the flag of the row's own kind is on; with false it is off and
        // the other two are on. For Up the second pass gives Up off, Down on and DownUp on, so a
        // move that looked at the wrong flag would end the step.
        for (bool ownFlag : {true, false}) {
            std::string name = EnumName(row.type) + (ownFlag ? " with its flag" : " with the other flags");
            // A coefficient of 1 puts the curtain's threshold at the end height, which is reached
            // but never exceeded, so no curtain can disturb the count of step ends.
            ElevatorComponent& lift = AddLift({UpSettings(1), DownSettings(), DownUpSettings()});
            const bool up = row.type == Move::Up, down = row.type == Move::Down;
            lift.UseCompliteUp = up == ownFlag;
            lift.UseCompliteDown = down == ownFlag;
            lift.UseCompliteDownUp = (!up && !down) == ownFlag;
            int callbacks = 0;
            MarkLoop();
            const int64_t start = Frame();
            lift.ElevatorMove(
                row.type, [&] { ++callbacks; }, -1);
            ExpectNear(Platform(lift).Position(), row.platformAtCall, name + ": platform at the call");
            ExpectNear(Car().GetTransform().Position(), row.carAtCall, name + ": car at the call");

            // FastDownUp skips 25 and meets frame 1 twice; the second time Step gets 0 and the
            // same state is checked again.
            for (int frame : {1, 25, row.frames}) {
                if (frame > row.frames) continue;
                // The frame numbers count from the call, so only the difference is stepped: 1,
                // then 24, then 25 frames for a 1 s move.
                Step(frame - static_cast<int>(Frame() - start));
                const float e = row.frames == 1 ? 1 : Progress(frame);
                std::string when = name + ", frame " + std::to_string(frame);
                EXPECT_FLOAT_EQ(Support(lift).x, 2) << when;
                EXPECT_NEAR(Support(lift).y, row.supportFrom + (row.supportTo - row.supportFrom) * e, 1e-4f) << when;
                ExpectNear(Platform(lift).Position(), Lerp2(row.platformFrom, row.platformTo, e), when + ": platform");
                ExpectNear(Car().GetTransform().Position(), Lerp2(row.carFrom, row.carTo, e), when + ": car");
                EXPECT_EQ(callbacks, frame == row.frames ? 1 : 0) << when;
            }
            std::vector<int64_t> ends;
            // The step must end on the same frame as the callback, and exactly once.
            if (ownFlag) ends.push_back(start + row.frames);
            EXPECT_EQ(Stage().completeFrames, ends) << name;
            EXPECT_EQ(LoopStartsSinceMark(), row.loopStarts) << name;
            // A few frames more, to catch a callback that would run a second time.
            Step(5);
            EXPECT_EQ(callbacks, 1) << name;
            EXPECT_TRUE(LoadScreenFrames().empty()) << name;
        }
    }
}

struct ThresholdRow {
    const char* name;
    float coefficient;
    bool useLoadScreen;
    // Frames after the call: curtains asked for, and steps ended (UseCompliteLoad is on, UseCompliteUp off).
    std::vector<int> screens;
    // Stays empty without a curtain even though UseCompliteLoad is on, because the wait that ends
    // the step starts with the curtain.
    std::vector<int> completes;
};

TEST_F(ElevatorTest, TheUpMoveShowsTheCurtainOnceWhenTheSupportPassesItsThreshold) {
    // From 0.5 to 4.5 in 1 s: past 4.5 / 2 = 2.25 from the 13th frame (out-quad 0.4524, after 0.4224), past
    // 4.5 / 4 = 1.125 from the 5th (0.19, after 0.1536); the wait it starts ends its step 75 frames (1.5 s) later.
    const std::vector<ThresholdRow> rows = {
        {"coefficient 2", 2, true, {13}, {88}},
        {"coefficient 4", 4, true, {5}, {80}},
        {"coefficient 1: never past the end height", 1, true, {}, {}},
        {"load screen off", 2, false, {}, {}},
    };
    for (const ThresholdRow& row : rows) {
        ElevatorComponent& lift = AddLift({UpSettings(row.coefficient)});
        lift._useLoadScreen = row.useLoadScreen;
        lift.UseCompliteLoad = true;
        // The rig's list of curtains runs on across the rows, so each row reads only the entries
        // added after this count.
        size_t screensBefore = LoadScreenFrames().size();
        int64_t start = Frame();
        int callbacks = 0;
        lift.ElevatorMove(Move::Up, [&] { ++callbacks; });
        // The callback keeps its own time: the move ends after 50 frames whether or not a curtain
        // came up on the way.
        StepUntil([&] { return callbacks == 1; }, 2);
        EXPECT_EQ(Frame() - start, 50) << row.name;
        EXPECT_FALSE(lift.MoveUpLatched()) << row.name;
        // Goes on to frame 110, beyond the latest expected step end at 88.
        Step(60);
        std::vector<int> screens, completes;
        for (size_t i = screensBefore; i < LoadScreenFrames().size(); ++i) {
            screens.push_back(static_cast<int>(LoadScreenFrames()[i] - start));
        }
        for (int64_t f : Stage().completeFrames) completes.push_back(static_cast<int>(f - start));
        EXPECT_EQ(screens, row.screens) << row.name;
        EXPECT_EQ(completes, row.completes) << row.name;
    }
}

TEST_F(ElevatorTest, ALoadWindowMoveShowsTheCurtainAtOnceAndEndsItsStepThenCallsBackOneAndAHalfSecondsLater) {
    ElevatorComponent& lift = AddLift({});
    // Switched off to show that this flag governs only the curtain of the Up move; LoadWindow
    // shows its own regardless. The lift has no settings at all, so this kind needs no entry
    // either.
    lift._useLoadScreen = false;
    std::vector<std::string> journal;
    for (bool flag : {true, false}) {
        lift.UseCompliteLoad = flag;
        journal.clear();
        size_t screensBefore = LoadScreenFrames().size();
        const int64_t start = Frame();
        // Set anew in each pass, because the closure refers to this pass's start.
        Stage().onStep = [&] { journal.push_back(Format("+{0} step", Frame() - start)); };
        lift.ElevatorMove(Move::LoadWindow, [&] { journal.push_back(Format("+{0} callback", Frame() - start)); });
        EXPECT_EQ(Windows().GetCurrentScreen(), WindowScreenType::LoadWindowModule);
        // The wait is 1.5 s / 0.02 s = 75 frames, so 80 take in both the step end and the
        // callback.
        Step(80);
        ASSERT_EQ(LoadScreenFrames().size(), screensBefore + 1);
        EXPECT_EQ(LoadScreenFrames().back(), start + 1);  // the probe notices at the end of the next frame
        std::vector<std::string> expected = {"+75 callback"};
        if (flag) expected.insert(expected.begin(), "+75 step");
        EXPECT_EQ(journal, expected) << (flag ? "with UseCompliteLoad" : "without");
    }
}

TEST_F(ElevatorTest, AMoveEndsTheStepThenClearsTheLatchThenCallsBackThenPlaysTheStopSound) {
    ElevatorComponent& lift = AddLift({UpSettings(2), DownUpSettings()});
    lift.UseCompliteUp = true;
    lift.UseCompliteDownUp = true;
    std::vector<std::string> journal;
    // Describes the lift at the moment of a journal entry. Only the latest sound start since the
    // mark is looked at, so MarkLoop before each move keeps an earlier stop sound out.
    auto state = [&] {
        std::vector<std::string> starts = LoopStartsSinceMark();
        bool stopped = !starts.empty() && starts.back().find("Stop_7_MainMenu") != std::string::npos;
        return std::string(lift.MoveUpLatched() ? "latched" : "unlatched") + (stopped ? ", stop sound played" : "");
    };
    Stage().onStep = [&] { journal.push_back("step ends, " + state()); };
    for (Move type : {Move::Up, Move::DownUp}) {
        MarkLoop();
        lift.ElevatorMove(type, [&] { journal.push_back("callback, " + state()); });
        // Exactly the length of the move, so the last entry is written on the frame that ended it.
        // An entry there with the stop sound, after a callback without it, proves that the sound
        // follows the callback.
        Step(50);
        journal.push_back("after the frame, " + state());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "step ends, latched",
                           "callback, unlatched",
                           "after the frame, unlatched",
                           "step ends, unlatched",
                           "callback, unlatched",
                           "after the frame, unlatched, stop sound played",
                       }));
}

TEST_F(ElevatorTest, ClearMidMoveCutsTheMoveWithoutItsEndAndParksThePlatform) {
    for (Move type : {Move::Up, Move::Down, Move::DownUp, Move::LoadWindow}) {
        const std::string name = EnumName(type);
        ElevatorComponent& lift = AddLift({UpSettings(2), DownSettings(), DownUpSettings()});
        lift._clearElevatorPos = {-3, -4, 0};
        // All flags are on, so whichever end survived the clear would be counted as a completed
        // step.
        lift.UseCompliteUp = lift.UseCompliteDown = lift.UseCompliteDownUp = lift.UseCompliteLoad = true;
        // Made inactive so that Clear has to switch the object back on.
        lift.GetGameObject().SetActive(false);
        int callbacks = 0;
        lift.ElevatorMove(type, [&] { ++callbacks; });
        // For Up this lies past the curtain of frame 13, so Clear has to stop the wait begun there
        // as well as the move itself.
        Step(20);
        // Clear parks only the platform; car and support must stay where the cut left them, which
        // for Up is at eased progress 0.64.
        const Vec3 car = Car().GetTransform().Position();
        const Vec2 support = Support(lift);
        lift.Clear();
        EXPECT_EQ(Platform(lift).Position(), (Vec3{-3, -4, 0})) << name;
        EXPECT_TRUE(lift.GetGameObject().ActiveSelf()) << name;
        EXPECT_EQ(lift.GetSettingsElevator(Move::Up), nullptr) << name;
        // Reaches frame 170, well beyond frame 88, where Up's wait would have ended its step, and
        // frame 75, where LoadWindow would have called back.
        Step(150);
        EXPECT_EQ(callbacks, 0) << name;
        EXPECT_EQ(Stage().Completes(), 0) << name;
        EXPECT_EQ(Car().GetTransform().Position(), car) << name;
        EXPECT_EQ(Support(lift), support) << name;
        EXPECT_EQ(Platform(lift).Position(), (Vec3{-3, -4, 0})) << name;
    }
}

TEST_F(ElevatorTest, ASecondEntryOfOneKindFailsInitializeAndAMissingKindFailsItsMove) {
    EXPECT_THROW(AddLift({UpSettings(), UpSettings()}), std::invalid_argument);
    EXPECT_TRUE(log.Contains("An item with the same key has already been added. Key: Up"));

    ElevatorComponent& lift = AddLift({UpSettings()});
    EXPECT_NE(lift.GetSettingsElevator(Move::Up), nullptr);
    // Asking for a missing kind gives null, while moving by it throws, as the loop below shows.
    EXPECT_EQ(lift.GetSettingsElevator(Move::DownUp), nullptr);
    // Down fails although Up is present, since it needs an entry of its own kind; FastDownUp fails
    // because it reads the DownUp entry.
    for (Move type : {Move::Down, Move::DownUp, Move::FastDownUp}) {
        EXPECT_THROW(lift.ElevatorMove(type, {}, -1), std::out_of_range) << EnumName(type);
    }
}

}  // namespace
