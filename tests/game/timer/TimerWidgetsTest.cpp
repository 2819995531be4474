/*
 * Drives the timer's settings window, mode switch, duration picker and fill indicator in a scene
 * and checks the text, colour, sound and vibration that result. Except for the stored-mode test,
 * which begins with Kill(), the scene tests load first, then tap objects or call the widgets
 * directly. Kill() serves as a restart, so the mode read after it depends on what was stored. The
 * last test checks the text functions without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimerScene.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Render/Animator.h"
#include "engine/Services/DateTime.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/timer/TimerTexts.h"

using namespace engine;
using namespace Tolmar::Timer;

namespace timer_test {

namespace {

class TimerWidgetsTest : public TimerScene {
protected:
    // The first opening selects the first preset, whose click holds other interface sounds back for its length.
    void OpenSettings() {
        Load();
        Timer().TimerWindowOnOff();
        // Waits out that click; otherwise the mode sound expected after a tap could be held back.
        StepSeconds(0.2);
    }
    engine::Animator& Indicator() { return *Button()._animator.Get(); }
};

TEST_F(TimerWidgetsTest, TheToggleSwitchesTheModeAndTheExtendControlButStoresItOnlyWithAStart) {
    OpenSettings();
    Tap(kSettingBox + "ModeToggle");
    EXPECT_EQ(Modes().TimerMode(), TimerMode::tempBlock);
    EXPECT_FALSE(Modes()._toggle->IsOn());
    EXPECT_TRUE(Modes()._extendTimeButton->ActiveSelf());
    EXPECT_EQ(Audio()._soundSource->Clip()->Name(), "timer_changeMode");
    // Set from code without notifying, so the change is made once.
    EXPECT_EQ(services.vibrations, (std::vector<int>{40}));

    Step();
    // No timer was started, so the tapped tempBlock was never stored and the restart brings back
    // totalBlock.
    Kill();
    EXPECT_EQ(Modes().TimerMode(), TimerMode::totalBlock);
    EXPECT_TRUE(Modes()._toggle->IsOn());
    EXPECT_FALSE(Modes()._extendTimeButton->ActiveSelf());
}

TEST_F(TimerWidgetsTest, AnUnreadableStoredModeKeepsTheCurrentOneAndNoModeSoundPlays) {
    struct Row {
        const char* stored;
        TimerMode mode;
        bool loaded;
    };
    for (Row row : {Row{"none", TimerMode::totalBlock, false}, Row{"Reminder", TimerMode::totalBlock, false},
                    Row{"2", TimerMode::totalBlock, false}, Row{"tempBlock", TimerMode::tempBlock, true}}) {
        SCOPED_TRACE(row.stored);
        PlayerPrefs::SetString("TimerMode", row.stored);
        PlayerPrefs::Save();
        // Cleared for each row, or an earlier row's error message would still be found when
        // "tempBlock" loads properly.
        log.Clear();
        services.vibrations.clear();
        Kill();
        EXPECT_EQ(Modes().TimerMode(), row.mode);
        EXPECT_EQ(log.Contains("Incorrect timer mode. Timer mode is not loaded!"), !row.loaded);
        Modes().SetMode(1.0f);
        EXPECT_EQ(Modes().TimerMode(), TimerMode::tempBlock);
        // The count covers both the restart and the SetMode call, as the list was emptied before
        // Kill().
        EXPECT_EQ(services.vibrations.size(), row.loaded ? 1u : 0u);
        Modes().SetMode(0.5f);
        EXPECT_EQ(Modes().TimerMode(), TimerMode::tempBlock);
        Modes().SetMode(0.0f);
        EXPECT_EQ(Modes().TimerMode(), TimerMode::totalBlock);
    }
}

TEST_F(TimerWidgetsTest, PlusAndMinusStayWithinTheBoundsAndRunTheGreyingFirst) {
    OpenSettings();
    EXPECT_EQ(TextOf(kSettingBox + "DurationText"), "00:05");
    int greyed = 0;
    Picker().DisableElement = [&] { ++greyed; };
    struct Row {
        int from, step, minutes;
        const char* text;
    };
    // A step that would leave 5 to 60 minutes is refused, not clamped: 55 + 10 = 65 stays at 55,
    // while 50 + 10 lands exactly on 60.
    for (Row row :
         {Row{5, -5, 5, "00:05"}, Row{55, 10, 55, "00:55"}, Row{50, 10, 60, "01:00"}, Row{45, 5, 50, "00:50"}}) {
        SCOPED_TRACE(row.from);
        Picker().UpdateTime(row.from);
        Picker().AddUpdateTime(row.step);
        EXPECT_EQ(Picker().SelectedTime(), row.minutes);
        EXPECT_EQ(TextOf(kSettingBox + "DurationText"), row.text);
    }
    // One call per row, so the two refused steps count as well.
    EXPECT_EQ(greyed, 4);
    Tap(kSettingBox + "PlusButton");
    EXPECT_EQ(Picker().SelectedTime(), 55);
    EXPECT_EQ(greyed, 5);
    Picker().UpdateTime(75);  // no bounds on a direct setting
    EXPECT_EQ(TextOf(kSettingBox + "DurationText"), "01:15");
}

TEST_F(TimerWidgetsTest, TheFinishTimeIsTheLocalClockPlusTheDurationAsOfEachOpening) {
    services.clock->SetUtc(DateTime::Local(2024, 3, 31, 23, 50, 0, 180));
    OpenSettings();
    Picker().UpdateTime(15);
    // 23:50 plus 15 minutes wraps past midnight to 00:05. Reopening at 00:20 keeps the 15 minutes
    // and gives 00:35.
    EXPECT_EQ(TextOf(kSettingBox + "FinishTimeText"), "00:05");
    Timer().TimerWindowOnOff();
    services.clock->Advance(30 * 60);
    Timer().TimerWindowOnOff();
    EXPECT_EQ(TextOf(kSettingBox + "FinishTimeText"), "00:35");
}

TEST_F(TimerWidgetsTest, TheIndicatorTurnsOrangeThenRedWithOneJumpEach) {
    Load();
    Color start = Button()._timerVisual->GetColor();
    // The jump is read one step after the fill changes, then left to finish so that it can't be
    // mistaken for the next one.
    auto jumpsAfter = [&](float amount) {
        Button().SetFillAmount(amount);
        Step();
        bool jumped = Indicator().CurrentStateName() == "Jump";
        Step(20);  // back to rest
        return jumped;
    };
    EXPECT_FALSE(jumpsAfter(0.5f));
    EXPECT_EQ(Button()._timerVisual->GetColor(), start);
    EXPECT_TRUE(jumpsAfter(0.3f));
    EXPECT_EQ(Button()._timerVisual->GetColor(), Button()._orange);
    // Still orange: a jump comes with a colour change, not with every lower amount.
    EXPECT_FALSE(jumpsAfter(0.25f));
    EXPECT_TRUE(jumpsAfter(0.1f));
    EXPECT_EQ(Button()._timerVisual->GetColor(), Button()._red);
    EXPECT_FALSE(jumpsAfter(0.05f));
    EXPECT_FLOAT_EQ(Button()._timerVisual->FillAmount(), 0.05f);

    // Resetting the colour also rearms the jump, so 0.3 triggers it again below.
    Button().SetDefaultColor();
    EXPECT_FALSE(jumpsAfter(1));
    EXPECT_EQ(Button()._timerVisual->GetColor(), start);
    EXPECT_TRUE(jumpsAfter(0.3f));
}

TEST(TimerTexts, MinutesAndSecondsAndHoursAndMinutes) {
    struct Row {
        float restMinutes;
        const char* text;
    };
    // 0.016666668 minutes is about one second. Seconds are cut, not rounded: as a float, 5 minus
    // that second falls just under 4:59 and shows 04:58, while 20 minus it lands just above 19:59.
    // Below zero the text stays at 00:00, and minutes don't roll over into hours.
    for (Row row : {Row{20 - 0.016666668f, "19:59"}, Row{5 - 0.016666668f, "04:58"}, Row{0, "00:00"},
                    Row{-0.016666668f, "00:00"}, Row{65.5f, "65:30"}}) {
        EXPECT_EQ(RestTimeText(row.restMinutes), row.text) << row.restMinutes;
    }
    EXPECT_EQ(HoursMinutesText(1, 0), "01:00");
    EXPECT_EQ(HoursMinutesText(0, 45), "00:45");
}

}  // namespace

}  // namespace timer_test
