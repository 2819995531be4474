#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/EnumNames.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Services/DeviceService.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/NumberWords.h"
#include "game/timer/TimerAudio.h"
#include "support/HubVisit.h"

using namespace engine;

namespace {

const std::string kControls = "GameScene/Windows/Canvas/GameControls/";
const std::string kGate = "GameScene/Windows/Canvas/ParentGate/GatePanel/";
const std::string kTimer = "Timer/Canvas/";
const std::string kSettingBox = kTimer + "TimerWindow/SettingPanel/Box/";
const std::string kCaptcha = kTimer + "ParentControl/Window/";
const std::string kStages = "GameScene/ModuleSystem/Stages/";
const std::string kStandIns = "GameScene/ModuleSystem/EntityConteiner/StandIn_";

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The real game on a fresh install in English, played through the driver the way a parent and a child would: the
// parent reads the tasks of the parental gate and of the timer's captcha and taps their digits.
class ParentalTimerGame : public testing_support::HubVisit {
protected:
    static constexpr const char* kLanguage = "en";

    ParentalTimerGame() {
        services.clockFollowsFrames = true;
        Engine().Get<DeviceService>().SetLanguageOverride(kLanguage);
    }

    void TapOrFail(const std::string& path) { ASSERT_TRUE(driver.TapObject(path)) << driver.DescribeMissing(path); }
    std::string TextOf(const std::string& path) const {
        GameObject* go = driver.Find(path, true);
        return go && go->GetComponent<Text>() ? go->GetComponent<Text>()->GetText() : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) const {
        GameObject* go = driver.Find(path, true);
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
        auto* gate = driver.Find("GameScene/Windows/Canvas/ParentGate")->GetComponent<game::ParentControlWindow>();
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
    game::TimerFacade& Facade() { return *game::TimerFacade::Instance().Get(); }
    // The captcha answered wrong once, then right after the wait a wrong answer brings.
    void AnswerCaptchaWrongThenRight() {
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

        StepSeconds(2);
        TapOrFail(kTimer + "TimerButton");
        answer = CaptchaAnswer();
        ASSERT_EQ(answer.size(), 2u) << TextOf(kCaptcha + "TaskText");
        TapKey(answer[0]);
        TapKey(answer[1]);
        EXPECT_TRUE(log.Contains("captcha_ok True_________"));
        EXPECT_FALSE(Shown(kTimer + "Block"));
        EXPECT_FALSE(Shown(kTimer + "TimerButton"));
        EXPECT_EQ(PlayerPrefs::GetInt("TimerEnabled"), 0);
    }
    void ExpectTheSleepBlock() {
        EXPECT_EQ(driver.Find(kTimer + "Block/Picture")->GetComponent<Image>()->Sprite()->Name(),
                  "timer_action_toSleep");
        Tolmar::Timer::TimerAudio& audio = *Tolmar::Timer::TimerAudio::Instance().Get();
        EXPECT_EQ(audio._actionSource->Clip()->Name(), "timer_toSleep");
        EXPECT_TRUE(audio._actionSource->IsPlaying());
        EXPECT_TRUE(Shown(kTimer + "TimerButton"));
    }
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
    EXPECT_FALSE(Facade().TimerCanBlockGame());
    EXPECT_FALSE(Shown(kTimer + "Block"));
    EXPECT_TRUE(Shown(kStages + "ClientArrivalModule"));

    ASSERT_TRUE(driver.WaitFor([&] { return Shown(kTimer + "Block"); }, 20));
    EXPECT_FALSE(Shown(kStages + "ScanningModule"));
    ExpectTheSleepBlock();
    StepSeconds(3);
    EXPECT_FALSE(Shown(kStages + "ScanningModule"));

    AnswerCaptchaWrongThenRight();
    EXPECT_TRUE(Shown(kStages + "ScanningModule"));
}

// The time runs out while the child plays a station behind the hub's lift: nothing blocks until the station hands
// back, then the block stands over the station choice until a parent lifts it, and the visit goes on to the win.
TEST_F(ParentalTimerGame, ATimeUpInsideAStationWaitsForItsHandBackThenTheVisitGoesOnToTheWin) {
    using game::ModuleType;
    UseStandIns();
    StartFiveMinutes(false);
    PlayFor(255);
    const ModuleType first = ModuleType::EliminationCorrosionModule;
    PlayToStation(SeedFor(first), first);
    WaitForCurtain();
    ASSERT_FALSE(log.Contains("action_type timer_finished")) << "the time ran out before the station";
    ASSERT_TRUE(driver.WaitFor([&] { return log.Contains("action_type timer_finished"); }, 40));
    EXPECT_FALSE(Facade().TimerCanBlockGame());
    StepSeconds(3);
    EXPECT_FALSE(Shown(kTimer + "Block"));
    ASSERT_EQ(Current()->Type, first);

    TapOrFail(kStandIns + EnumName(first) + "/Done");
    ASSERT_TRUE(driver.WaitFor([&] { return Shown(kTimer + "Block"); }, 5));
    EXPECT_FALSE(Shown(kStages + "ScanningModule"));
    ExpectTheSleepBlock();
    StepSeconds(3);
    EXPECT_FALSE(Shown(kStages + "ScanningModule"));

    AnswerCaptchaWrongThenRight();
    EXPECT_TRUE(Shown(kStages + "ScanningModule"));
    for (ModuleType station : {ModuleType::InflatingModule, ModuleType::PuzzleModule}) {
        WaitForIcons();
        ChooseStation(station);
        WaitForCurtain();
        TapOrFail(kStandIns + EnumName(station) + "/Done");
    }
    EXPECT_TRUE(driver.WaitFor([&] { return Shown(kStages + "WinModule"); }, 5));
    EXPECT_FALSE(Shown(kTimer + "Block"));
}

}  // namespace
