/*
 * Runs a two-digit captcha from opening to hand-over. Opening remembers who asked and draws a
 * task, unless a wait after wrong answers is still on; then the task is drawn when that wait ends.
 * The first tap is only stored, and the second judges both digits together. A pass and a failure
 * both close the window through the same toggle, and a pass then broadcasts to the timer if the
 * timer asked.
 */
#include "game/timer/ParentControl2.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Services/Broadcaster.h"
#include "engine/Services/Device.h"
#include "engine/Services/Random.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/Analytic.h"
#include "game/timer/NumberWords.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerButtonAndIndicator.h"
#include "game/timer/TimerEventName.h"

namespace Tolmar::Timer {

namespace {
constexpr int kLowestDigit = 1;
// One past the highest digit, as the end of the draw; NumberWord has no word for 10.
constexpr int kDigitsEnd = 10;
}  // namespace

void ParentControl2::Awake() {
    if (!ClaimInstance(*this)) return;
    if (game::RefusalWait* wait = _refusalWait.Get()) {
        // The callback holds a weak reference, so a wait that ends after the captcha is gone draws
        // nothing.
        wait->OnWaitOver = [self = engine::WeakRef<ParentControl2>(this)] {
            if (ParentControl2* captcha = self.Get()) captcha->CalculateTask();
        };
    }
}

void ParentControl2::ParentControlOnOff() {
    ParentControlOnOff(GameButton::none);
}

void ParentControl2::ParentControlOnOff(GameButton gameButton) {
    if (_parentControlWindowIsActive) {
        Close();
    } else {
        Open(gameButton);
    }
    PlayClick();
}

void ParentControl2::Open(GameButton gameButton) {
    _gameButton = gameButton;
    if (engine::Image* darker = _darker.Get()) darker->SetEnabled(true);
    if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->TryHideButton();
    if (engine::GameObject* window = _parentControlWindow.Get()) window->SetActive(true);
    _parentControlWindowIsActive = true;
    game::RefusalWait* wait = _refusalWait.Get();
    // While a wait is on, no task is drawn here; OnWaitOver does it later.
    if (!wait || !wait->Open()) CalculateTask();
    if (TimerAudio* audio = TimerAudio::Instance().Get()) audio->PlayVoice(TimerClipName::onlyForParent);
}

void ParentControl2::Close() {
    if (ActionsAfterTimer* actions = _actionsAfterTimer.Get()) actions->ShowBlock();
    if (engine::Image* darker = _darker.Get()) darker->SetEnabled(false);
    if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->TryShowButton();
    if (engine::GameObject* window = _parentControlWindow.Get()) window->SetActive(false);
    _parentControlWindowIsActive = false;
    // Without this, a digit left from a closed captcha would make the first tap of the next one
    // count as the second.
    _firstAnswerValue = 0;
    SetAnswerText(0, "");
    SetAnswerText(1, "");
    if (game::RefusalWait* wait = _refusalWait.Get()) wait->Close();
}

void ParentControl2::CalculateTask() {
    std::string language = engine::Device::Language();
    // The digits are drawn independently, so both can be the same.
    for (size_t i = 0; i < _rightAnswer.size(); ++i) {
        _rightAnswer[i] = engine::Random::Range(kLowestDigit, kDigitsEnd);
        _taskTexts[i] = NumberWord(language, _rightAnswer[i]);
    }
    if (engine::Text* task = _taskText.Get()) task->SetText(_taskTexts[0] + " " + _taskTexts[1]);
}

void ParentControl2::ClickOnAnswer(int cellNumber) {
    game::RefusalWait* wait = _refusalWait.Get();
    if (wait && wait->Waiting()) return;
    // A wrong first digit is not refused at once. With the task 3 and 7, the taps 3, 7 pass, while
    // 5 is stored and any second digit after it fails.
    if (_firstAnswerValue == 0) {
        _firstAnswerValue = cellNumber;
        SetAnswerText(0, std::to_string(cellNumber));
    } else if (_firstAnswerValue == _rightAnswer[0] && cellNumber == _rightAnswer[1]) {
        if (Analytic* analytic = Analytic::Instance().Get()) analytic->Log_captcha(true);
        if (wait) wait->Reset();
        // The window is open here, so the toggle closes it and leaves _gameButton as it was for
        // the test below. Closing comes before the broadcast: it brings back the timer button and
        // block layer, which the timer window hides again as it opens.
        ParentControlOnOff(GameButton::none);
        if (_gameButton == GameButton::timerWindowOnOff) {
            engine::Broadcaster::Broadcast(engine::EnumName(TimerEventName::timerWindowOnOff));
        }
    } else {
        WrongAnswer(cellNumber);
    }
    PlayClick();
}

void ParentControl2::WrongAnswer(int cellNumber) {
    SetAnswerText(1, std::to_string(cellNumber));
    if (Analytic* analytic = Analytic::Instance().Get()) analytic->Log_captcha(false);
    if (game::RefusalWait* wait = _refusalWait.Get()) {
        // Refused before the window closes, so the wait already holds when the captcha is opened
        // again.
        double delay = wait->Refuse();
        engine::Log::Info(engine::Format("Timer captcha: wrong answer; it takes answers again in {0} s", delay));
    }
    ParentControlOnOff(GameButton::none);
}

void ParentControl2::SetAnswerText(size_t index, const std::string& text) {
    if (engine::Text* label = _answerTexts[index].Get()) label->SetText(text);
}

void ParentControl2::PlayClick() {
    if (TimerAudio* audio = TimerAudio::Instance().Get()) audio->PlaySound(TimerClipName::click);
}

}  // namespace Tolmar::Timer
