#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimerScene.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Services/DeviceService.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "game/timer/PanelButton.h"
#include "game/timer/ParentControl2.h"

using namespace engine;
using namespace Tolmar::Timer;

namespace timer_test {

namespace {

const std::string kCaptcha = kCanvas + "ParentControl/";
const std::string kWindow = kCaptcha + "Window/";

class CaptchaTest : public TimerScene {
protected:
    // A fresh install whose one-minute blocking timer has run out: the block layer and the timer button show.
    void Blocked(const std::string& language = "en") {
        Reinstall();
        Engine().Get<DeviceService>().SetLanguageOverride(language);
        StartTimer(1);
        PlayFor(61);
        ASSERT_TRUE(Actions().BlockEnabled());
        ASSERT_TRUE(Shown(kCanvas + "TimerButton"));
        events.clear();
        services.broadcasts.clear();
    }
    // The timer button opens the captcha, which draws `first` and `second`.
    void OpenCaptcha(int first, int second) {
        services.ScriptRandom().QueueInt(first).QueueInt(second);
        ASSERT_TRUE(Tap(kCanvas + "TimerButton"));
    }
    void TapKeys(const std::vector<int>& digits) {
        for (int digit : digits) ASSERT_TRUE(Tap(KeyPath(digit))) << digit;
    }
    static std::string KeyPath(int digit) { return kWindow + "Keys/Key" + std::to_string(digit); }
    ParentControl2& Captcha() { return *ParentControl2::Instance().Get(); }
    bool Dimmed() { return Captcha()._darker->Enabled(); }
    std::vector<std::string> BroadcastNames() const {
        std::vector<std::string> names;
        for (const auto& record : services.broadcasts) names.push_back(record.name);
        return names;
    }
};

TEST_F(CaptchaTest, TheTaskNamesTheDrawnDigitsAndOnlyTheRightOrderLiftsTheBlock) {
    struct Row {
        const char* language;
        int first, second;
        const char* task;
        std::vector<int> taps;
        bool passes;
    };
    const Row rows[] = {
        {"ru", 2, 7, "Два Семь", {2, 7}, true},
        {"ru", 2, 7, "Два Семь", {7, 2}, false},
        {"en", 5, 5, "Five Five", {5, 5}, true},
        {"en", 3, 8, "Three Eight", {0, 3, 8}, true},  // a first 0 is no answer
        {"de", 5, 9, "Fünf Neun", {5, 8}, false},
        {"it", 1, 6, "Uno Sei", {1, 6}, true},
        {"other", 4, 6, "Four Six", {4, 6}, true},  // outside the six languages the English words show
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.language) + " " + row.task);
        Blocked(row.language);
        OpenCaptcha(row.first, row.second);
        EXPECT_EQ(TextOf(kWindow + "TaskText"), row.task);
        TapKeys(row.taps);

        EXPECT_FALSE(Captcha().ParentControlWindowIsActive());
        EXPECT_FALSE(Shown(kWindow));
        EXPECT_FALSE(Dimmed());
        EXPECT_EQ(events, (std::vector<std::string>{row.passes ? "captcha Game True" : "captcha Game False"}));
        EXPECT_EQ(Actions().BlockEnabled(), !row.passes);
        EXPECT_EQ(Shown(kCanvas + "Block"), !row.passes);
        EXPECT_EQ(Shown(kCanvas + "TimerButton"), !row.passes);
        EXPECT_EQ(PlayerPrefs::GetInt("TimerEnabled"), row.passes ? 0 : 1);
        EXPECT_EQ(TextOf(kWindow + "FirstAnswer/Digit"), "");
        EXPECT_EQ(TextOf(kWindow + "SecondAnswer/Digit"), "");
    }
}

TEST_F(CaptchaTest, TheButtonOpensItOverAHiddenBlockAndTheCloseControlShowsTheBlockAgain) {
    Blocked();
    OpenCaptcha(2, 7);
    EXPECT_TRUE(Shown(kWindow));
    EXPECT_TRUE(Dimmed());
    EXPECT_FALSE(Shown(kCanvas + "Block"));
    EXPECT_FALSE(Shown(kCanvas + "TimerButton"));
    EXPECT_EQ(Captcha().GameButtons(), GameButton::timerWindowOnOff);
    EXPECT_EQ(Audio()._voiceSource->Clip()->Name(), "timer_onlyForParent");
    EXPECT_TRUE(Audio()._voiceSource->IsPlaying());
    // The kid-action clip is held back while the captcha covers the block layer.
    Audio().PlayAction(ActionName::toEat);
    EXPECT_FALSE(Audio()._actionSource->IsPlaying());

    TapKeys({2});
    EXPECT_EQ(TextOf(kWindow + "FirstAnswer/Digit"), "2");
    ASSERT_TRUE(Tap(kWindow + "CloseButton"));
    EXPECT_FALSE(Shown(kWindow));
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(Shown(kCanvas + "Block"));
    EXPECT_TRUE(Shown(kCanvas + "TimerButton"));
    EXPECT_TRUE(Actions().BlockEnabled());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(BroadcastNames(), (std::vector<std::string>{"hideBlock", "showBlock"}));
    Audio().PlayAction(ActionName::toEat);
    EXPECT_TRUE(Audio()._actionSource->IsPlaying());

    // The closed captcha forgot the first digit: a new opening asks anew.
    OpenCaptcha(4, 4);
    EXPECT_EQ(TextOf(kWindow + "FirstAnswer/Digit"), "");
    TapKeys({4, 4});
    EXPECT_FALSE(Actions().BlockEnabled());
}

TEST_F(CaptchaTest, ARightAnswerShowsTheBlockLayerAgainBeforeHandingOverToTheTimer) {
    Blocked();
    OpenCaptcha(6, 1);
    TapKeys({6, 1});
    // The answer is logged, the captcha closes (showing the block layer), and only then is the timer told.
    EXPECT_EQ(BroadcastNames(),
              (std::vector<std::string>{"hideBlock", "analyticEvent", "showBlock", "timerWindowOnOff"}));
    EXPECT_FALSE(Shown(kCanvas + "Block"));
    EXPECT_FALSE(Shown(kCanvas + "TimerButton"));
    EXPECT_FALSE(Timer().TimerEnabled());
    // The timer was handed a lifted block, not a window to open.
    EXPECT_FALSE(Timer().TimerWindowIsActive());
    EXPECT_FALSE(Shown(kCanvas + "TimerWindow/SettingPanel"));
}

TEST_F(CaptchaTest, OnlyOneKeyIsDownAtATimeAndAnyReleaseFreesTheKeypad) {
    Blocked();
    OpenCaptcha(3, 9);
    GameDriver driver(Engine());
    Vec2 three = driver.ScreenPointOf(*driver.Find(KeyPath(3)));
    Vec2 four = driver.ScreenPointOf(*driver.Find(KeyPath(4)));
    Vec2 nine = driver.ScreenPointOf(*driver.Find(KeyPath(9)));
    driver.PointerDown(1, three);
    driver.PointerDown(2, four);
    driver.Step();
    EXPECT_EQ(TextOf(kWindow + "FirstAnswer/Digit"), "3");
    EXPECT_TRUE(Shown(KeyPath(3) + "/Pressed"));
    EXPECT_FALSE(Shown(KeyPath(4) + "/Pressed"));
    EXPECT_TRUE(PanelButton::Selected());

    driver.PointerUp(2, four);
    driver.Step();
    EXPECT_FALSE(PanelButton::Selected());
    driver.PointerDown(2, nine);
    driver.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"captcha Game True"}));
    driver.PointerUp(1, three);
    driver.PointerUp(2, nine);
    driver.Step();
    EXPECT_FALSE(Actions().BlockEnabled());
}

// A wrong answer closes the captcha under the finger, so that key never hears its release; the next opening
// must not find the keypad locked.
TEST_F(CaptchaTest, AKeyHiddenWhileHeldDoesNotLockTheNextOpening) {
    Blocked();
    OpenCaptcha(1, 2);
    TapKeys({1, 3});
    EXPECT_EQ(events, (std::vector<std::string>{"captcha Game False"}));
    StepSeconds(Captcha()._refusalWait->Remaining());
    OpenCaptcha(8, 5);
    EXPECT_FALSE(PanelButton::Selected());
    EXPECT_FALSE(Shown(KeyPath(3) + "/Pressed"));
    TapKeys({8, 5});
    EXPECT_EQ(events, (std::vector<std::string>{"captcha Game False", "captcha Game True"}));
    EXPECT_FALSE(Actions().BlockEnabled());
}

// Guessing costs time, as at the parental gate: after a wrong answer the captcha opens with a countdown in place
// of its task and a keypad that takes no presses, 2 s after the first wrong answer and twice as long after each
// further one, until a pass.
TEST_F(CaptchaTest, EachWrongAnswerMakesTheNextOpeningWaitLongerUntilAPass) {
    Blocked();
    const std::string keys = kWindow + "Keys";
    for (int wait : {2, 4}) {
        SCOPED_TRACE(wait);
        OpenCaptcha(1, 2);
        log.Clear();
        TapKeys({1, 3});
        EXPECT_TRUE(
            log.Contains("Timer captcha: wrong answer; it takes answers again in " + std::to_string(wait) + " s"));
        services.ScriptRandom().QueueInt(1).QueueInt(2);  // drawn when the wait is over
        ASSERT_TRUE(Tap(kCanvas + "TimerButton"));
        EXPECT_TRUE(Captcha().ParentControlWindowIsActive());
        EXPECT_EQ(TextOf(kWindow + "TaskText"), "Please wait " + std::to_string(wait) + " s");
        EXPECT_FALSE(Shown(kWindow + "TaskTitle"));
        EXPECT_FLOAT_EQ(GameDriver(Engine()).Find(keys)->GetComponent<CanvasGroup>()->Alpha(), 0.4f);
        TapKeys({1, 2});
        EXPECT_EQ(TextOf(kWindow + "FirstAnswer/Digit"), "") << "no digit counts while it waits";
        EXPECT_FALSE(PanelButton::Selected());
        EXPECT_TRUE(Actions().BlockEnabled());

        StepSeconds(Captcha()._refusalWait->Remaining() - 0.5);
        EXPECT_EQ(TextOf(kWindow + "TaskText"), "Please wait 1 s");
        StepSeconds(0.6);
        EXPECT_EQ(TextOf(kWindow + "TaskText"), "One Two");
        EXPECT_TRUE(Shown(kWindow + "TaskTitle"));
        ASSERT_TRUE(Tap(kWindow + "CloseButton"));
    }
    OpenCaptcha(5, 6);
    TapKeys({5, 6});
    EXPECT_FALSE(Actions().BlockEnabled());
    EXPECT_EQ(Captcha()._refusalWait->Remaining(), 0);
}

}  // namespace

}  // namespace timer_test
