/*
 * Runs the parental gate: OpenWindow shows the window and, unless a refusal delay still runs,
 * DrawTask picks two digits and writes their names. ClickOnAnswer takes two taps, compares them
 * with the drawn digits and goes on to ParentSuccessfully or WrongAnswer; both end in CloseWindow,
 * which wipes the round's state for the next opening. While a wait shows, taps are dropped, and
 * the task is drawn when the wait ends.
 */
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"

#include <stdexcept>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Services/Broadcaster.h"
#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/ShieldInfoWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "game/timer/TimerAudio.h"

namespace game {

void ParentControlWindow::CheckNumberModels(const std::vector<ParentNumberModel>& models) {
    if (models.empty()) throw std::invalid_argument("_parentNumberModels: the parental gate needs at least one digit");
    for (const ParentNumberModel& model : models) {
        if (model.Index == 0) {
            throw std::invalid_argument("_parentNumberModels: the digit \"" + model.Name +
                                        "\" has Index 0, which a first answer can never match");
        }
    }
}

void ParentControlWindow::Initialize(AbstarctSystemProvider* system) {
    System = system;
    // Bad scene data fails here, at start-up, rather than when a parent first opens the gate and
    // DrawTask has nothing to draw from.
    CheckNumberModels(_parentNumberModels);
}

void ParentControlWindow::Awake() {
    if (RefusalWait* wait = _refusalWait.Get()) {
        // The handler holds a weak reference, so a wait that outlives the gate does nothing.
        wait->OnWaitOver = [self = engine::WeakRef<ParentControlWindow>(this)] {
            if (ParentControlWindow* gate = self.Get()) gate->DrawTask();
        };
    }
}

void ParentControlWindow::OpenWindow() {
    if (engine::Image* darker = _darker.Get()) darker->SetEnabled(true);
    if (engine::GameObject* window = _parentControlWindow.Get()) window->SetActive(true);
    _parentControlWindowIsActive = true;
    if (auto* player = Tolmar::Timer::TimerAudio::Instance().Get()) {
        player->PlayVoice(Tolmar::Timer::TimerClipName::onlyForParent);
    }
    RefusalWait* wait = _refusalWait.Get();
    // The end of the wait draws the task; drawing here as well would append a second pair of
    // digits and overwrite the countdown text.
    if (wait && wait->Open()) return;
    DrawTask();
}

double ParentControlWindow::RefusalRemaining() const {
    RefusalWait* wait = _refusalWait.Get();
    return wait ? wait->Remaining() : 0;
}

bool ParentControlWindow::Waiting() const {
    RefusalWait* wait = _refusalWait.Get();
    return wait && wait->Waiting();
}

void ParentControlWindow::DrawTask() {
    int count = static_cast<int>(_parentNumberModels.size());
    // The two draws are independent, so the same digit can come up twice, and both taps must then
    // be that digit.
    int first = engine::Random::Range(0, count);
    int last = engine::Random::Range(0, count);
    _tempSelectNumberModel.push_back(_parentNumberModels.at(first));
    _tempSelectNumberModel.push_back(_parentNumberModels.at(last));
    if (engine::Text* task = _taskText.Get()) {
        task->SetText(_tempSelectNumberModel.front().Name + " " + _tempSelectNumberModel.back().Name);
    }
}

void ParentControlWindow::ClickOnAnswer(int cellNumber) {
    // A tap that reaches a cell while the gate waits counts for nothing, not even a click.
    if (Waiting()) return;
    // 0 stands for no first answer yet, so a tap on 0 leaves the gate still expecting the first
    // digit. With Index values 3 and 7 drawn, a tap on 3 is stored and a tap on 7 then passes; 7
    // followed by 3 is refused.
    if (_firstAnswerValue == 0) {
        _firstAnswerValue = cellNumber;
        if (engine::Text* label = _ferstInputLabelText.Get()) label->SetText(std::to_string(cellNumber));
    } else {
        if (engine::Text* label = _lastInputLabelText.Get()) label->SetText(std::to_string(cellNumber));
        // Index decides the match, while Name is only the text shown. The empty test comes first
        // because front() and back() are undefined on an empty vector.
        bool passed = !_tempSelectNumberModel.empty() && _firstAnswerValue == _tempSelectNumberModel.front().Index &&
                      cellNumber == _tempSelectNumberModel.back().Index;
        if (passed) {
            ParentSuccessfully();
        } else {
            WrongAnswer();
        }
    }
    // Played after the answer is handled, so the deciding tap clicks too, although the window has
    // closed by then.
    if (auto* player = Tolmar::Timer::TimerAudio::Instance().Get())
        player->PlaySound(Tolmar::Timer::TimerClipName::click);
}

void ParentControlWindow::WrongAnswer() {
    RefusalWait* wait = _refusalWait.Get();
    // The refusal is recorded before the window closes, and closing does not clear it, so
    // reopening at once meets the wait. Without a wait component the delay is 0 and the gate takes
    // answers as soon as it is reopened.
    double delay = wait ? wait->Refuse() : 0;
    engine::Log::Info(engine::Format("Parental gate: wrong answer; it takes answers again in {0} s", delay));
    CloseWindow();
}

void ParentControlWindow::ParentSuccessfully() {
    if (RefusalWait* wait = _refusalWait.Get()) wait->Reset();
    TimerFacade* facade = TimerFacade::Instance().Get();
    // An authorisation given while the timer blocks lifts the block and opens the timer window by itself; handing
    // the answer over as well would toggle that window shut again.
    bool liftsBlock = facade && facade->IsGameBlocked();
    // The blocked state is read before this call, because afterwards the block may be gone and the
    // two cases could not be told apart.
    if (facade) facade->SetParentAuthorization(true);
    // A pass leads to one of two places: the settings window, or the timer window, which gets the
    // broadcast unless lifting the block has already opened it.
    if (!_isUseStartTimerWindow) {
        Windows().GetWindow<SettingsWindow>().OpenSettingWindow();
    } else {
        if (!liftsBlock) engine::Broadcaster::Broadcast("timerWindowOnOff");
        // The timer has the answer now; a later request must pass the gate again.
        if (facade) facade->SetParentAuthorization(false);
    }
    CloseWindow();
}

void ParentControlWindow::CloseWindow() {
    if (engine::Image* darker = _darker.Get()) darker->SetEnabled(false);
    if (engine::GameObject* window = _parentControlWindow.Get()) window->SetActive(false);
    _parentControlWindowIsActive = false;
    if (RefusalWait* wait = _refusalWait.Get()) wait->Close();
    // The shield is switched on only when the main window is the current screen; under another
    // screen it is left as it is.
    if (Windows().GetCurrentScreen() == WindowScreenType::MainWindow) {
        Windows().GetWindow<ShieldInfoWindow>().EnableShield();
    }
    _firstAnswerValue = 0;
    // DrawTask appends, so digits left over from this round would stay at front() and be compared
    // with the next round's first answer.
    _tempSelectNumberModel.clear();
    if (engine::Text* label = _ferstInputLabelText.Get()) label->SetText(" ");
    if (engine::Text* label = _lastInputLabelText.Get()) label->SetText(" ");
}

}  // namespace game
