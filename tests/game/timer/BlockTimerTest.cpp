/*
 * Drives the timer through whole lives: start, run out, block, extend, stop, pause, kill and
 * reboot. The tests move simulated time with PlayFor and PauseFor, restart the game with Kill, and
 * then read the outcome from the timer, the visible panels, the stored preferences and the
 * reported events. The preferences are what carries a timer across a Kill, so several tests check
 * or prepare them directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TimerScene.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Services/PlayerPrefs.h"

using namespace engine;
using namespace Tolmar::Timer;

namespace timer_test {

namespace {

const std::string kRestText = kCanvas + "TimerWindow/RunningPanel/Box/RestTimeText";

class BlockTimerTest : public TimerScene {};

TEST_F(BlockTimerTest, AStartCountsItsFirstSecondAtOnceAndStoresTheTimer) {
    Load();
    // Taken after Load, so whatever loading itself sends is not counted against the timer.
    size_t analytics = services.analytics.size();
    StartTimer(5);
    EXPECT_EQ(TextOf(kRestText), "04:58");
    EXPECT_FALSE(Timer().TimerWindowIsActive());
    EXPECT_TRUE(Button()._timerVisual->Enabled());
    EXPECT_EQ(PlayerPrefs::GetInt("TimerEnabled"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("SelectedTime"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("RestTimeType"), "Selected");
    EXPECT_EQ(PlayerPrefs::GetString("TimerMode"), "totalBlock");
    EXPECT_EQ(PlayerPrefs::GetString("SelectedAction"), "toSleep");
    EXPECT_EQ(PlayerPrefs::GetInt("timerId"), 1);
    // The start is stored in whole minutes since 2000, cut down, so up to a minute of precision is
    // lost in it.
    EXPECT_EQ(PlayerPrefs::GetInt("TimerStarted"),
              static_cast<int>(services.clock->UtcNow().SecondsSince2000Utc() / 60));
    EXPECT_EQ(events, (std::vector<std::string>{"blocking 1 timer_started 5 toSleep"}));
    // The timer's events are only broadcast again, never sent on.
    EXPECT_EQ(services.analytics.size(), analytics);
}

TEST_F(BlockTimerTest, TheTimeRunsOutWhileTheGameForbidsBlockingAndBlocksOnceAllowed) {
    Load();
    int blocks = 0;
    auto onBlock = Facade().OnBlockTimer.Add([&] { ++blocks; });
    StartTimer(5);
    Facade().AllowBlockGame(false);
    // The full five minutes pass with blocking forbidden: the finish is reported and the text
    // stands at zero, but the timer stays enabled and no block is raised.
    PlayFor(5 * 60);
    EXPECT_FALSE(Actions().BlockEnabled());
    EXPECT_TRUE(Timer().TimerEnabled());
    EXPECT_EQ(TextOf(kRestText), "00:00");
    EXPECT_EQ(events.back(), "blocking 1 timer_finished 0 toSleep");
    EXPECT_EQ(blocks, 0);

    // No time is played after this call, so lifting the ban must itself raise the waiting block,
    // and raise it once.
    Facade().AllowBlockGame(true);
    EXPECT_TRUE(Actions().BlockEnabled());
    EXPECT_EQ(blocks, 1);
    EXPECT_TRUE(Shown(kCanvas + "Block"));
    EXPECT_TRUE(Shown(kCanvas + "TimerButton"));
    // A totalBlock timer offers no extension; the tempBlock test below expects this same button to
    // be shown.
    EXPECT_FALSE(Shown(kCanvas + "Block/ExtendButton"));
    EXPECT_FALSE(Button()._timerVisual->Enabled());
    EXPECT_EQ(Audio()._actionSource->Clip()->Name(), "timer_toSleep");
    EXPECT_TRUE(Audio()._actionSource->IsPlaying());
}

TEST_F(BlockTimerTest, TheStopControlSwitchesTheTimerOffAndReportsTheMinutesLeft) {
    Load();
    StartTimer(20);
    PlayFor(7.5 * 60);
    // The stop button sits in the running panel, so the window has to be opened before it can be
    // tapped.
    Timer().TimerWindowOnOff();
    EXPECT_TRUE(Shown(kCanvas + "TimerWindow/RunningPanel"));
    Tap(kCanvas + "TimerWindow/RunningPanel/Box/StopButton");
    // About 12.5 of the 20 minutes are left, and the event carries the whole number 12.
    EXPECT_EQ(events.back(), "blocking 1 timer_stopped 12 toSleep");
    EXPECT_FALSE(Timer().TimerEnabled());
    EXPECT_EQ(PlayerPrefs::GetInt("TimerEnabled"), 0);
    EXPECT_TRUE(Shown(kCanvas + "TimerWindow/SettingPanel"));
    EXPECT_FALSE(Shown(kCanvas + "TimerWindow/RunningPanel"));
    EXPECT_FALSE(Button()._timerVisual->Enabled());
}

TEST_F(BlockTimerTest, TheReminderBlockOffersFiveMoreMinutesThatAlsoSurviveAKill) {
    Load();
    StartTimer(5, TimerMode::tempBlock);
    PlayFor(5 * 60);
    ASSERT_TRUE(Actions().BlockEnabled());
    ASSERT_TRUE(Shown(kCanvas + "Block/ExtendButton"));
    Tap(kCanvas + "Block/ExtendButton");
    EXPECT_FALSE(Actions().BlockEnabled());
    EXPECT_FALSE(Shown(kCanvas + "Block"));
    // The extension starts a new five-minute count from zero rest, and the stored rest type
    // changes with it so that a restart can tell it from the selected time.
    EXPECT_NEAR(Timer().RestTime(), 5, 0.05);
    EXPECT_FALSE(Audio()._actionSource->IsPlaying());
    EXPECT_EQ(events.back(), "reminder 1 timer_extended 5 toSleep");
    EXPECT_EQ(PlayerPrefs::GetString("RestTimeType"), "Extendet");
    EXPECT_EQ(PlayerPrefs::GetInt("TimerEnabled"), 1);

    PlayFor(60);
    // One of the five extra minutes has been played, so four must come back after the restart.
    Kill();
    EXPECT_TRUE(Timer().TimerEnabled());
    EXPECT_NEAR(Timer().RestTime(), 4, 0.05);
}

TEST_F(BlockTimerTest, ARestartWhileBlockedBlocksAgainAtTheFirstTick) {
    Load();
    StartTimer(5);
    PlayFor(5 * 60);
    ASSERT_TRUE(Actions().BlockEnabled());
    // The stored timer has already run out, so the restart has to end in the block without any
    // further play time.
    Kill();
    EXPECT_TRUE(Actions().BlockEnabled());
    EXPECT_TRUE(Shown(kCanvas + "Block"));
    EXPECT_TRUE(Shown(kCanvas + "TimerButton"));
    // A timer started before the restart has no number in this run.
    EXPECT_EQ(events, (std::vector<std::string>{"blocking 0 timer_finished 0 toSleep"}));
}

// A running timer whose duration is absent or no positive number counts from the defaults: 20 minutes, shown
// against a denominator of 5.
TEST_F(BlockTimerTest, ARunningTimerWithoutAReadableDurationTakesTheDefaults) {
    for (float stored : {0.0f, -3.0f, 12.0f}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::DeleteAll();
        // Zero stands for an absent key here, so nothing is written for it; -3 is stored and must
        // be rejected, 12 is stored and used.
        if (stored != 0) PlayerPrefs::SetFloat("SelectedTime", stored);
        PlayerPrefs::SetInt("TimerEnabled", 1);
        PlayerPrefs::SetInt("TimerStarted", static_cast<int>(services.clock->UtcNow().SecondsSince2000Utc() / 60));
        PlayerPrefs::Save();
        Kill();
        float minutes = stored > 0 ? stored : 20;
        EXPECT_NEAR(Timer().SelectedTime(), minutes, 1e-6);
        // The wide tolerance covers the start being stored in whole minutes: a timer started "now"
        // may already seem up to a minute old.
        EXPECT_NEAR(Timer().RestTime(), minutes, 1.05);
        // With the defaults the ratio is about 20 / 5 = 4, yet the fill is expected to be a full
        // 1; with 12 stored it is the plain share of time left.
        EXPECT_FLOAT_EQ(Button()._timerVisual->FillAmount(), stored > 0 ? Timer().RestTime() / stored : 1);
    }
}

// Within one boot the steady clock measures every break, so the device's wall clock may move either way; after a
// reboot the wall clock decides, never handing out more than the period. A kill records no pause, so the running
// game keeps the pause record fresh.
TEST_F(BlockTimerTest, TheTimerSurvivesPausesKillsRebootsAndClockChanges) {
    constexpr double kHours2 = 2 * 60 * 60;
    auto& clock = *services.clock;
    // Moves only the wall clock, which lets a row set it apart from the time that really passed.
    auto shiftWall = [&clock](double seconds) { clock.SetUtc(clock.UtcNow().AddSeconds(seconds)); };
    struct Row {
        const char* name;
        int minutes;
        TimerMode mode;
        std::function<void()> afterAMinute;
        bool on;
        double restMinutes;
    };
    // Every row first plays one minute, so restMinutes is the period less that minute and the
    // break: 5 - 1 - 1 = 3 for a 60 s pause. In blocking mode 29 minutes away leave 60 - 1 - 29 =
    // 30, while 31 switch the timer off; a reminder outlasts the same 31 and keeps 28.
    const Row rows[] = {
        {"wall 2 h back in a 60 s pause", 5, TimerMode::totalBlock, [&] { PauseFor(60, -kHours2); }, true, 3},
        {"wall 2 h on in a 60 s pause", 5, TimerMode::totalBlock, [&] { PauseFor(60, kHours2); }, true, 3},
        {"a 31-minute pause, blocking", 60, TimerMode::totalBlock, [&] { PauseFor(31 * 60); }, false, 0},
        {"a 29-minute pause, blocking", 60, TimerMode::totalBlock, [&] { PauseFor(29 * 60); }, true, 30},
        {"a 31-minute pause, reminder", 60, TimerMode::tempBlock, [&] { PauseFor(31 * 60); }, true, 28},
        {"a kill 40 minutes after an old pause", 60, TimerMode::totalBlock,
         [&] {
             // This pause is 40 minutes old when the kill comes. Measured from it, the break would
             // look longer than a blocking timer survives; instead 60 - 1 - 1 - 40 = 18 minutes
             // must remain.
             PauseFor(60);
             PlayFor(40 * 60);
             Kill();
         },
         true, 18},
        {"a reboot with the wall 60 s on", 5, TimerMode::totalBlock,
         [&] {
             Kill([&] {
                 clock.Reboot();
                 shiftWall(60);
             });
         },
         true, 3},
        {"a reboot with the wall 2 h back", 5, TimerMode::totalBlock,
         [&] {
             // The wall clock now reads almost two hours before the start. Plain subtraction would
             // give far more than five minutes, so the rest is held at the full period.
             Kill([&] {
                 clock.Reboot();
                 shiftWall(-kHours2);
             });
         },
         true, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new install for each row keeps the timer and pause record stored by the previous row
        // out of this one.
        Reinstall();
        StartTimer(row.minutes, row.mode);
        PlayFor(60);
        row.afterAMinute();
        EXPECT_EQ(Timer().TimerEnabled(), row.on);
        EXPECT_EQ(PlayerPrefs::GetInt("TimerEnabled"), row.on ? 1 : 0);
        // A timer that was switched off has no rest worth comparing, so the 0 in its row is not
        // checked.
        if (row.on) {
            EXPECT_NEAR(Timer().RestTime(), row.restMinutes, 0.05);
        }
    }
}

}  // namespace

}  // namespace timer_test
