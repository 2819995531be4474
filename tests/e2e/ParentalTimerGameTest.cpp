#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Services/DeviceService.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/NumberWords.h"
#include "game/timer/TimerAudio.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

const std::string kControls = "GameScene/Windows/Canvas/GameControls/";
const std::string kGate = "GameScene/Windows/Canvas/ParentGate/GatePanel/";
const std::string kTimer = "Timer/Canvas/";
const std::string kSettingBox = kTimer + "TimerWindow/SettingPanel/Box/";
const std::string kCaptcha = kTimer + "ParentControl/Window/";
const std::string kStages = "GameScene/ModuleSystem/Stages/";

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The real game on a fresh install in English, played through the driver the way a parent and a child would: the
// parent reads the tasks of the parental gate and of the timer's captcha and taps their digits.
class ParentalTimerGame : public testing_support::HeadlessEngine {
protected:
    static constexpr const char* kLanguage = "en";

    ParentalTimerGame() {
        services.clockFollowsFrames = true;
        Engine().Get<DeviceService>().SetLanguageOverride(kLanguage);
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
    // The digits the captcha's task names, read back from its words.
    std::vector<int> CaptchaAnswer() const {
        std::vector<int> digits;
        for (const std::string& word : Words(TextOf(kCaptcha + "TaskText"))) {
            for (int digit = 1; digit <= 9; ++digit) {
                if (Tolmar::Timer::NumberWord(kLanguage, digit) == word) digits.push_back(digit);
            }
        }
        return digits;
    }
    void TapKey(int digit) { TapOrFail(kCaptcha + "Keys/Key" + std::to_string(digit)); }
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

// The time runs out while the client arrives, when the game may not block: the block waits for the hand-over to
// the next stage, which is held behind the block layer until a parent lifts it through the captcha.
TEST_F(ParentalTimerGame, ATimeUpDuringAStageBlocksAtTheHandOverAndTheCaptchaLetsTheVisitGoOn) {
    StartFiveMinutes(false);
    PlayFor(295);
    TapOrFail("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton");
    StepSeconds(6);
    ASSERT_TRUE(log.Contains("action_type timer_finished"));
    game::TimerFacade& facade = *game::TimerFacade::Instance().Get();
    EXPECT_FALSE(facade.TimerCanBlockGame());
    EXPECT_FALSE(Shown(kTimer + "Block"));
    EXPECT_TRUE(Shown(kStages + "ClientArrivalModule"));

    ASSERT_TRUE(driver->WaitFor([&] { return Shown(kTimer + "Block"); }, 20));
    EXPECT_FALSE(Shown(kStages + "ScanningModule"));
    EXPECT_EQ(driver->Find(kTimer + "Block/Picture")->GetComponent<Image>()->Sprite()->Name(), "timer_action_toSleep");
    Tolmar::Timer::TimerAudio& audio = *Tolmar::Timer::TimerAudio::Instance().Get();
    EXPECT_EQ(audio._actionSource->Clip()->Name(), "timer_toSleep");
    EXPECT_TRUE(audio._actionSource->IsPlaying());
    EXPECT_TRUE(Shown(kTimer + "TimerButton"));
    StepSeconds(3);
    EXPECT_FALSE(Shown(kStages + "ScanningModule"));

    TapOrFail(kTimer + "TimerButton");
    std::vector<int> answer = CaptchaAnswer();
    ASSERT_EQ(answer.size(), 2u) << TextOf(kCaptcha + "TaskText");
    log.Clear();
    TapKey(answer[0]);
    TapKey(answer[1] % 9 + 1);  // any other digit
    EXPECT_TRUE(log.Contains("________timer_captcha"));
    EXPECT_TRUE(log.Contains("captcha_source Game"));
    EXPECT_TRUE(log.Contains("captcha_ok False_________"));
    EXPECT_TRUE(Shown(kTimer + "Block"));
    EXPECT_FALSE(Shown(kStages + "ScanningModule"));

    StepSeconds(2);  // the wait after a wrong answer
    TapOrFail(kTimer + "TimerButton");
    answer = CaptchaAnswer();
    ASSERT_EQ(answer.size(), 2u) << TextOf(kCaptcha + "TaskText");
    TapKey(answer[0]);
    TapKey(answer[1]);
    EXPECT_TRUE(log.Contains("captcha_ok True_________"));
    EXPECT_FALSE(Shown(kTimer + "Block"));
    EXPECT_FALSE(Shown(kTimer + "TimerButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("TimerEnabled"), 0);
    EXPECT_TRUE(Shown(kStages + "ScanningModule"));
}

}  // namespace
