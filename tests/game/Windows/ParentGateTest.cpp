#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "WindowsScene.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"

using namespace engine;
using namespace game;
using namespace windows_test;

namespace {

// The gate as the builder makes it: digits 1 to 9 at rows 0 to 8, cells 0 to 9.
class ParentGateTest : public WindowsScene {
protected:
    void Open(int firstRow, int lastRow) {
        services.ScriptRandom().QueueInt(firstRow).QueueInt(lastRow);
        ASSERT_TRUE(Tap("GameControls/SettingsButton"));
    }
    std::string TextOf(const std::string& path) { return Find(path)->GetComponent<Text>()->GetText(); }
    ParentControlWindow& Gate() { return windows->GetWindow<ParentControlWindow>(); }
    bool GateOpen() { return Gate().ParentControlWindowIsActive() && Shown("ParentGate/GatePanel"); }
    bool Darkened() { return Find("ParentGate/Darker")->GetComponent<Image>()->Enabled(); }
    int TimerHandOvers() {
        int n = 0;
        for (const auto& b : services.broadcasts) n += b.name == "timerWindowOnOff";
        return n;
    }
};

TEST_F(ParentGateTest, TasksAndTapsOnTheSettingsRoute) {
    struct Row {
        int firstRow, lastRow;
        std::string task;
        std::vector<int> taps;
        bool passes;
    };
    const Row rows[] =
        {
            {2, 4, "three five", {3, 5}, true},    {2, 4, "three five", {3, 4}, false},
            {2, 4, "three five", {5, 3}, false},   {6, 6, "seven seven", {7, 7}, true},
            {2, 4, "three five", {0, 3, 5}, true},  // a 0 first counts as no answer yet
        };
    Build();
    StepSeconds(2);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.task + " " + std::to_string(r.taps.front()) + std::to_string(r.taps.back()));
        Open(r.firstRow, r.lastRow);
        EXPECT_TRUE(GateOpen());
        EXPECT_TRUE(Darkened());
        EXPECT_FALSE(Shown("Shield/ShieldSign"));
        EXPECT_EQ(TextOf("ParentGate/GatePanel/TaskText"), r.task);
        for (size_t i = 0; i + 1 < r.taps.size(); ++i) {
            ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell" + std::to_string(r.taps[i])));
            EXPECT_EQ(TextOf("ParentGate/GatePanel/FirstInput/Digit"), std::to_string(r.taps[i]));
            EXPECT_TRUE(GateOpen());
        }
        ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell" + std::to_string(r.taps.back())));

        EXPECT_FALSE(GateOpen());
        EXPECT_FALSE(Darkened());
        EXPECT_TRUE(Shown("Shield/ShieldSign"));  // on the main menu, even behind the settings panel
        EXPECT_EQ(TextOf("ParentGate/GatePanel/FirstInput/Digit"), " ");
        EXPECT_EQ(TextOf("ParentGate/GatePanel/LastInput/Digit"), " ");
        EXPECT_EQ(Shown("GameControls/SettingsPanel"), r.passes);
        EXPECT_EQ(facade->ParentAuthorization(), r.passes);
        EXPECT_EQ(TimerHandOvers(), 0);
        if (r.passes) {
            ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/CloseButton"));
        }
        EXPECT_FALSE(facade->ParentAuthorization());
        StepSeconds(Gate().RefusalRemaining());  // a wrong answer keeps the gate waiting
    }
}

// A wrong answer shuts the gate for 2 s, each further one for twice as long up to a minute; a pass starts again
// at 2 s. Opened while it waits, the gate shows the wait counting down, with the task's title hidden and the cells
// dimmed and unanswerable, and the task appears when the wait is over.
TEST_F(ParentGateTest, EachWrongAnswerShutsTheGateLongerUpToAMinuteUntilAPass) {
    Build();
    StepSeconds(2);
    const int delays[] = {2, 4, 8, 16, 32, 60, 60, 2};
    for (size_t i = 0; i < std::size(delays); ++i) {
        SCOPED_TRACE(i);
        if (i + 1 == std::size(delays)) {
            Open(0, 1);  // a pass before the last wrong answer
            ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell1"));
            ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell2"));
            ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/CloseButton"));
        }
        Open(0, 1);
        ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell1"));
        ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell3"));
        std::string wait = std::to_string(delays[i]);
        EXPECT_TRUE(log.Contains("Parental gate: wrong answer; it takes answers again in " + wait + " s"));

        services.ScriptRandom().QueueInt(0).QueueInt(1);  // drawn when the wait is over
        ASSERT_TRUE(Tap("GameControls/SettingsButton"));
        EXPECT_TRUE(GateOpen());
        EXPECT_EQ(TextOf("ParentGate/GatePanel/TaskText"), "Please wait " + wait + " s");
        EXPECT_FALSE(Shown("ParentGate/GatePanel/TaskTitle"));
        EXPECT_FLOAT_EQ(Find("ParentGate/GatePanel/Cells")->GetComponent<CanvasGroup>()->Alpha(), 0.4f);
        ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell1"));
        ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell2"));
        EXPECT_EQ(TextOf("ParentGate/GatePanel/FirstInput/Digit"), " ") << "no answer is taken while it waits";
        EXPECT_FALSE(Shown("GameControls/SettingsPanel"));

        StepSeconds(delays[i] - 1.0);
        EXPECT_EQ(TextOf("ParentGate/GatePanel/TaskText"), delays[i] > 1 ? "Please wait 1 s" : "");
        StepSeconds(1.1);
        EXPECT_EQ(TextOf("ParentGate/GatePanel/TaskText"), "one two");
        EXPECT_TRUE(Shown("ParentGate/GatePanel/TaskTitle"));
        EXPECT_FLOAT_EQ(Find("ParentGate/GatePanel/Cells")->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
        ASSERT_TRUE(Tap("ParentGate/GatePanel/CloseButton"));
    }
}

// Someone tapping at random (the settings button, the cells and the close button, five taps a second) once got
// through in a few minutes, trying a guess every few seconds. Now two minutes of it bring only the handful of
// attempts the growing delay lets through.
TEST_F(ParentGateTest, RandomTappingGetsOnlyAFewAttemptsInTwoMinutes) {
    Build();
    StepSeconds(2);
    std::vector<std::string> targets{"GameControls/SettingsButton", "ParentGate/GatePanel/CloseButton"};
    for (int cell = 0; cell < 10; ++cell) targets.push_back("ParentGate/GatePanel/Cells/Cell" + std::to_string(cell));
    std::mt19937 tapper(38);
    int passes = 0;
    for (double until = Engine().UnscaledTime() + 120; Engine().UnscaledTime() < until;) {
        const std::string& target = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(tapper)];
        Tap(target);
        if (Shown("GameControls/SettingsPanel")) {
            ++passes;
            Tap("GameControls/SettingsPanel/Box/CloseButton");
        }
        StepSeconds(0.2);
    }
    int attempts = log.Count("Parental gate: wrong answer") + passes;
    // 2 + 4 + 8 + 16 + 32 s after the first five, then a minute after each.
    EXPECT_LE(attempts, 7);
    EXPECT_GE(attempts, 5);
}

TEST_F(ParentGateTest, TheTimerRouteHandsTheAnswerOverAndKeepsNoAuthorisation) {
    Build([](WindowsSystem& w) {
        dynamic_cast<ParentControlWindow&>(*w._allWindowList[4].Get())._isUseStartTimerWindow = true;
    });
    StepSeconds(2);
    Open(0, 8);
    EXPECT_EQ(TextOf("ParentGate/GatePanel/TaskText"), "one nine");
    ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell1"));
    ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell9"));
    EXPECT_EQ(TimerHandOvers(), 1);
    EXPECT_FALSE(Shown("GameControls/SettingsPanel"));
    EXPECT_FALSE(GateOpen());
    EXPECT_FALSE(facade->ParentAuthorization());

    Open(0, 8);
    ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell9"));
    ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell1"));
    EXPECT_EQ(TimerHandOvers(), 1);
    EXPECT_FALSE(GateOpen());
}

// A pass while the timer blocks lifts the block and opens the timer window through the authorisation; handing
// the answer over as well would toggle the window shut again.
TEST_F(ParentGateTest, OnTheTimerRouteAPassWhileBlockedOpensTheTimerWindowOnce) {
    Build([](WindowsSystem& w) {
        dynamic_cast<ParentControlWindow&>(*w._allWindowList[4].Get())._isUseStartTimerWindow = true;
    });
    StepSeconds(2);
    actions->EnableBlock();
    services.ScriptRandom().QueueInt(2).QueueInt(4);
    Gate().OpenWindow();  // as the timer's own controls open it
    ASSERT_TRUE(GateOpen());
    ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell3"));
    ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell5"));
    EXPECT_FALSE(actions->BlockEnabled());
    EXPECT_TRUE(blockTimer->TimerWindowIsActive());
    EXPECT_EQ(TimerHandOvers(), 0);
    EXPECT_FALSE(facade->ParentAuthorization());
    EXPECT_FALSE(GateOpen());
}

TEST_F(ParentGateTest, TheGateSpeaksAndClicksOnTheTimersPlayer) {
    Build();
    StepSeconds(2);
    audio->PlayVoice(VoiceKey::murkosh_otlichno);
    Step();
    Mark();
    Open(0, 1);
    std::vector<AudioOperationKind> voice = OperationsOn(AudioSourceType::Voice);
    EXPECT_EQ(std::count(voice.begin(), voice.end(), AudioOperationKind::Stop), 1);
    ASSERT_EQ(StartedOnTimerVoice().size(), 1u);
    EXPECT_EQ(StartedOnTimerVoice()[0].clip, "timer_onlyForParent");
    ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell1"));
    StepSeconds(0.2);
    ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell5"));  // wrong: the gate closes, and still clicks
    std::vector<Started> clicks = StartedOnTimerSound();
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].clip, "timer_click");
    EXPECT_FALSE(GateOpen());
}

TEST_F(ParentGateTest, TheGateClosesOnItsCloseButtonAndDrawsANewTaskEachTime) {
    Build();
    StepSeconds(2);
    Open(0, 1);
    ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell1"));
    ASSERT_TRUE(Tap("ParentGate/GatePanel/CloseButton"));
    EXPECT_FALSE(GateOpen());
    Open(3, 3);
    EXPECT_EQ(TextOf("ParentGate/GatePanel/TaskText"), "four four");
    ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell4"));  // the first answer was thrown away with the old task
    EXPECT_TRUE(GateOpen());
    ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell4"));
    EXPECT_TRUE(Shown("GameControls/SettingsPanel"));
}

}  // namespace
