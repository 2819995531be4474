#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Ui/Text.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"
#include "game/timer/BlockTimer.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

const std::string kControls = "GameScene/Windows/Canvas/GameControls/";
const std::string kGate = "GameScene/Windows/Canvas/ParentGate/GatePanel/";
const std::string kTimer = "Timer/Canvas/";
const std::string kSettingBox = kTimer + "TimerWindow/SettingPanel/Box/";
const std::string kCaptcha = kTimer + "ParentControl/Window/";

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The real game on a fresh install, played through the driver the way a parent and a child would: the parent
// reads the parental gate's task and taps its digits.
class ParentalTimerGame : public testing_support::HeadlessEngine {
protected:
    ParentalTimerGame() {
        services.clockFollowsFrames = true;
        game::RegisterGame(Engine());
        Engine().Scenes().LoadScene(game::GameSceneIndex);
        Step();
        StepSeconds(2);  // the opening curtain rises off the main menu
        driver = std::make_unique<GameDriver>(Engine());
    }

    void TapOrFail(const std::string& path) { ASSERT_TRUE(driver->TapObject(path)) << driver->DescribeMissing(path); }
    std::string TextOf(const std::string& path) const {
        GameObject* go = driver->Find(path, true);
        return go && go->GetComponent<Text>() ? go->GetComponent<Text>()->GetText() : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) const {
        GameObject* go = driver->Find(path, true);
        return go && go->ActiveInHierarchy();
    }
    // Play goes on for `seconds` in frames of a quarter second, so long plays stay quick.
    void PlayFor(double seconds) {
        float frame = Engine().FrameTime();
        Engine().SetFrameTime(0.25f);
        StepSeconds(seconds);
        Engine().SetFrameTime(frame);
    }

    // Settings, the gate answered from its task, and the timer window.
    void OpenTimerWindow() {
        TapOrFail(kControls + "SettingsButton");
        StepSeconds(0.5);
        auto* gate = driver->Find("GameScene/Windows/Canvas/ParentGate")->GetComponent<game::ParentControlWindow>();
        for (const std::string& word : Words(TextOf(kGate + "TaskText"))) {
            for (const game::ParentNumberModel& digit : gate->_parentNumberModels) {
                if (digit.Name == word) TapOrFail(kGate + "Cells/Cell" + std::to_string(digit.Index));
            }
        }
        StepSeconds(0.5);
        TapOrFail(kControls + "SettingsPanel/Box/TimerButton");
        StepSeconds(0.5);
    }
    // A five-minute timer with the sleep picture, started from the main menu; the settings panel is closed again.
    void StartFiveMinutes(bool reminder) {
        OpenTimerWindow();
        TapOrFail(kSettingBox + "Presets/Preset5");
        if (reminder) TapOrFail(kSettingBox + "ModeToggle");
        TapOrFail(kSettingBox + "KidActions/toSleep");
        TapOrFail(kSettingBox + "StartButton");
        TapOrFail(kControls + "SettingsPanel/Box/CloseButton");
        StepSeconds(0.5);
    }
    Tolmar::Timer::BlockTimer& Timer() { return *Tolmar::Timer::BlockTimer::Instance().Get(); }

    std::unique_ptr<GameDriver> driver;
};

TEST_F(ParentalTimerGame, AReminderIsSnoozedFiveMinutesFromTheBlockLayer) {
    StartFiveMinutes(true);
    PlayFor(301);
    ASSERT_TRUE(Shown(kTimer + "Block"));
    EXPECT_TRUE(Shown(kTimer + "Block/ExtendButton"));
    EXPECT_TRUE(Shown(kTimer + "TimerButton"));

    log.Clear();
    TapOrFail(kTimer + "Block/ExtendButton");
    EXPECT_TRUE(log.Contains("action_type timer_extended"));
    EXPECT_TRUE(log.Contains("timer_options 5"));
    EXPECT_FALSE(Shown(kTimer + "Block"));
    EXPECT_FALSE(Shown(kTimer + "TimerButton"));
    EXPECT_TRUE(Timer().TimerEnabled());
    EXPECT_NEAR(Timer().RestTime(), 5, 0.05);
    EXPECT_EQ(PlayerPrefs::GetString("RestTimeType"), "Extendet");

    PlayFor(290);
    EXPECT_FALSE(Shown(kTimer + "Block"));
    PlayFor(15);
    EXPECT_TRUE(Shown(kTimer + "Block"));
}

}  // namespace
