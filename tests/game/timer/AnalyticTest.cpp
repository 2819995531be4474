/*
 * Checks the two outputs of the timer's analytics: readable lines in the log and one compact
 * string per report in events. The timer number comes from the stored timerId and moves on when a
 * timer starts. Switching _enabledTimerAnalyticLogs off stops the lines while the events keep
 * coming.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimerScene.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/timer/Analytic.h"

using namespace engine;
using namespace Tolmar::Timer;

namespace timer_test {

namespace {

class AnalyticTest : public TimerScene {
protected:
    Analytic& Analytics() { return *Analytic::Instance().Get(); }
    // Returns the log from the first line equal to the given one to the end; if there is no such
    // line the result is empty, so the comparison fails cleanly.
    std::vector<std::string> LinesFrom(const std::string& first) const {
        std::vector<std::string> texts = log.Texts();
        auto it = std::find(texts.begin(), texts.end(), first);
        return {it, texts.end()};
    }
};

TEST_F(AnalyticTest, AStartIsLoggedLineByLineAndCountedOnFromTheStoredNumber) {
    PlayerPrefs::SetInt("timerId", 7);
    Load();
    StartTimer(20, TimerMode::tempBlock, ActionName::washUp);
    EXPECT_EQ(
        LinesFrom("________parents_timer"),
        (std::vector<std::string>{"________parents_timer", "timer_type reminder", "timer_id 8",
                                  "action_type timer_started", "timer_options 20", "timer_message washUp_______"}));
    EXPECT_EQ(events, (std::vector<std::string>{"reminder 8 timer_started 20 washUp"}));
    EXPECT_EQ(PlayerPrefs::GetInt("timerId"), 8);
}

TEST_F(AnalyticTest, AnUnknownActionTypeReportsZeroAndTheSwitchSilencesOnlyTheLines) {
    Load();
    Analytics().Log_parents_timer(Analytic::ActionType::none, 5);
    EXPECT_TRUE(log.Contains("ActionType not selected"));
    // The 5 passed in is reported as 0 because the action is none; with timer_extended below, the
    // same 5 is kept.
    EXPECT_EQ(events.back(), "blocking 0 none 0 none");

    Analytics().Log_captcha(true);
    EXPECT_EQ(LinesFrom("________timer_captcha"),
              (std::vector<std::string>{"________timer_captcha", "captcha_source Game", "captcha_ok True_________"}));
    EXPECT_EQ(events.back(), "captcha Game True");

    Facade()._enabledTimerAnalyticLogs = false;
    // Lines logged by the calls above would otherwise still be there and the emptiness check would
    // fail.
    log.Clear();
    Analytics().Log_captcha(false);
    Analytics().Log_parents_timer(Analytic::ActionType::timer_extended, 5);
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(events.back(), "blocking 0 timer_extended 5 none");
    EXPECT_EQ(events[events.size() - 2], "captcha Game False");
}

}  // namespace

}  // namespace timer_test
