#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "PaintScene.h"
#include "engine/Services/PlayerPrefs.h"

namespace paint_test {

using namespace game;

class PaintAidsTest : public PaintScene {
protected:
    void ReadyCan() {
        Build();
        StartVisit();
        Step();
        StartOnDemand();
        WaitForCan();
        ready = Now();
    }
    SubPaintToolPulsatorComponent& Pulse() const { return ToolPart<SubPaintToolPulsatorComponent>(); }
    SubPaintToolHintComponent& Hint() const { return ToolPart<SubPaintToolHintComponent>(); }
    bool PawShown() const { return Hint()._animationInfo.Body->ActiveSelf(); }
    engine::Vec3 Paw() const { return Hint()._animationInfo.FingerTransform->Position(); }
    float Rest() const { return Tool()._toolAppearPosition->Position().y; }
    // The aids are off: no paw, no hint waiting, no pulse.
    void ExpectAidsOff() const {
        EXPECT_FALSE(PawShown());
        EXPECT_FALSE(Hint().Running());
        EXPECT_FALSE(Pulse().IsPulsing());
        EXPECT_FALSE(Pulse().IsBobbing());
    }

    double ready = 0;
};

// The paw's cycle: after its Delay, onTutor runs and the paw shows at the start of its path as the pulse is
// killed; half a second later it starts along the path, which it runs in Duration; then it hides, the pulse comes
// back, and the cycle starts over.
TEST_F(PaintAidsTest, ThePawTakesOverFromThePulseAndHandsItBack) {
    ReadyCan();
    std::optional<double> tutor, shown, pulseOff, moving, hidden, pulseBack, again;
    Hint().onTutor = [&] {
        if (!tutor)
            tutor = Now();
        else if (!again)
            again = Now();
    };
    EXPECT_TRUE(Pulse().IsPulsing());
    engine::Vec3 start = Hint()._animationInfo.StartTransform->Position();
    while (Now() < ready + 10) {
        Step();
        if (!shown && PawShown()) shown = Now();
        if (!pulseOff && !Pulse().IsPulsing()) pulseOff = Now();
        if (shown && !moving && engine::Vec3::Distance(Paw(), start) > 1e-4f) moving = Now();
        if (moving && !hidden && !PawShown()) hidden = Now();
        if (hidden && !pulseBack && Pulse().IsPulsing()) pulseBack = Now();
    }
    const RevealHintPass& pass = Hint()._animationInfo;
    ASSERT_TRUE(tutor && shown && pulseOff && moving && hidden && pulseBack && again);
    EXPECT_NEAR(*tutor, ready + pass.Delay, 0.021);
    EXPECT_DOUBLE_EQ(*shown, *tutor);
    EXPECT_DOUBLE_EQ(*pulseOff, *tutor);
    EXPECT_NEAR(*moving, *tutor + 0.5, 0.021);
    EXPECT_NEAR(*hidden, *moving + pass.Duration, 0.041);
    EXPECT_DOUBLE_EQ(*pulseBack, *hidden);
    EXPECT_NEAR(*again, *hidden + pass.Delay, 0.041);
    EXPECT_LT(engine::Vec3::Distance(Hint()._animationInfo.PaintToolCopyTransform->Position(), Paw()), 1e-4f);
}

// A press hides the paw and stops both aids at any point of the cycle; they stay off during the flight back and
// come back only when the can is at its place again.
TEST_F(PaintAidsTest, APressAtAnyPointOfTheCycleStopsTheAidsUntilTheCanIsBack) {
    struct Row {
        const char* phase;
        double after;  // seconds after the can was ready
    };
    for (Row row : {Row{"waiting", 1}, Row{"paw shown", 3.2}, Row{"paw moving", 4.5}}) {
        SCOPED_TRACE(row.phase);
        ReadyCan();
        StepSeconds(row.after);
        EXPECT_EQ(PawShown(), row.after > 3);
        GrabCan();
        ExpectAidsOff();
        MoveFinger(FingerFor(Car().GetTransform().Position()), 10);
        ReleaseFinger();
        Step(40);
        ExpectAidsOff();
        ASSERT_TRUE(StepUntil([this] { return Pulse().IsPulsing(); }, 2));
        EXPECT_TRUE(Pulse().IsBobbing());
        EXPECT_TRUE(Hint().Running());
        EXPECT_FALSE(PawShown());
        Restart();
    }
}

// Killing the pulse puts the can back at once, wherever its swell and its bob had taken it.
TEST_F(PaintAidsTest, AKilledPulseSnapsTheCanBack) {
    ReadyCan();
    engine::Transform& can = Can().GetTransform();
    ASSERT_TRUE(StepUntil([&] { return can.LocalScale().x > 1.05f && can.Position().y > Rest() + 0.05f; }, 3));
    Pulse().StopAnimations();
    Step();
    EXPECT_EQ(can.LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(can.Position().y, Rest());
}

// "PaintVoice" is read when the can has arrived: the first time on the device the introduction plays a second
// later (and the paw's appearances stay silent); every later time the arrival is silent and each appearance of
// the paw brings the reminder a second later.
TEST_F(PaintAidsTest, TheFirstArrivalSpeaksAndLaterOnesLeaveTheLineToThePaw) {
    for (bool heard : {false, true}) {
        SCOPED_TRACE(heard ? "heard before" : "first time");
        Build();
        if (heard) Heard("PaintVoice");
        StartVisit();
        Step();
        StartOnDemand();
        StepUntil([this] { return Station().CurrentStep() == 2; }, 5);
        int64_t brought = Frame();
        StepSeconds(1.9);
        EXPECT_TRUE(Started(AudioSourceType::Voice, brought).empty());
        StepSeconds(0.2);
        std::vector<std::string> atArrival = Started(AudioSourceType::Voice, brought);
        EXPECT_EQ(atArrival, heard ? std::vector<std::string>{} : std::vector<std::string>{"murkosh_new_color_tutor"});
        EXPECT_EQ(engine::PlayerPrefs::GetInt("PaintVoice", 0), 1);
        int64_t waiting = Frame();
        ASSERT_TRUE(StepUntil([this] { return PawShown(); }, 5));
        int64_t appeared = Frame();
        StepSeconds(0.9);
        EXPECT_TRUE(Started(AudioSourceType::Voice, waiting).empty());
        StepSeconds(0.2);
        std::vector<std::string> atPaw = Started(AudioSourceType::Voice, appeared);
        EXPECT_EQ(atPaw, heard ? std::vector<std::string>{"murkosh_new_color"} : std::vector<std::string>{});
        Restart();
    }
}

}  // namespace paint_test
