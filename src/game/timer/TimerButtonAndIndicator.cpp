#include "game/timer/TimerButtonAndIndicator.h"

namespace Tolmar::Timer {

void TimerButtonAndIndicator::EnableTimerIndicator() {
    if (engine::Image* indicator = _timerVisual.Get()) indicator->SetEnabled(true);
}

void TimerButtonAndIndicator::DisableTimerIndicator() {
    if (engine::Image* indicator = _timerVisual.Get()) indicator->SetEnabled(false);
}

void TimerButtonAndIndicator::ShowButton() {
    _buttonCanShow = true;
    TryShowButton();
}

void TimerButtonAndIndicator::TryShowButton() {
    if (!_buttonCanShow) return;
    if (engine::GameObject* button = _root.Get()) button->SetActive(true);
}

void TimerButtonAndIndicator::HideButton() {
    _buttonCanShow = false;
    TryHideButton();
}

void TimerButtonAndIndicator::TryHideButton() {
    if (engine::GameObject* button = _root.Get()) button->SetActive(false);
}

}  // namespace Tolmar::Timer
