/*
 * Drives the timer button's visibility and the colour of the remaining-time indicator.
 * SetFillAmount moves the colour state from green towards red, and SetDefaultColor brings it back.
 * Visibility rests on one permission flag: ShowButton and HideButton change it, while the Try
 * versions leave it as it is.
 */
#include "game/timer/TimerButtonAndIndicator.h"

#include "engine/Render/Animator.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/ParentControl2.h"

namespace Tolmar::Timer {

namespace {
constexpr float kRedBelow = 0.2f;
constexpr float kOrangeBelow = 0.33f;
}  // namespace

void TimerButtonAndIndicator::Start() {
    // Must run before SetFillAmount first recolours the image; without an image the default stays
    // white.
    if (engine::Image* indicator = _timerVisual.Get()) _defaultColor = indicator->GetColor();
}

void TimerButtonAndIndicator::ClickOnTimerButton() {
    if (ParentControl2* captcha = _parentControl.Get()) captcha->ParentControlOnOff(GameButton::timerWindowOnOff);
    if (ActionsAfterTimer* actions = _actionsAfterTimer.Get()) actions->HideBlock();
}

void TimerButtonAndIndicator::EnableTimerIndicator() {
    if (engine::Image* indicator = _timerVisual.Get()) indicator->SetEnabled(true);
}

void TimerButtonAndIndicator::DisableTimerIndicator() {
    if (engine::Image* indicator = _timerVisual.Get()) indicator->SetEnabled(false);
}

void TimerButtonAndIndicator::SetFillAmount(float amount) {
    engine::Image* indicator = _timerVisual.Get();
    if (!indicator) return;
    indicator->SetFillAmount(amount);
    // Red is tested first because such amounts also lie below the orange limit. Falling from 0.5
    // to 0.3 turns orange with a jump, 0.25 stays orange without one, and 0.1 turns red with
    // another.
    if (amount < kRedBelow) {
        indicator->SetColor(_red);
        if (_indicatorColor != IndicatorColor::red) {
            Jump();
            _indicatorColor = IndicatorColor::red;
        }
    } else if (amount < kOrangeBelow) {
        indicator->SetColor(_orange);
        // Only green moves to orange, so a rise from red to 0.25 repaints the image without a jump
        // and keeps the red state.
        if (_indicatorColor == IndicatorColor::green) {
            Jump();
            _indicatorColor = IndicatorColor::orange;
        }
    }
}

void TimerButtonAndIndicator::SetDefaultColor() {
    if (engine::Image* indicator = _timerVisual.Get()) indicator->SetColor(_defaultColor);
    _indicatorColor = IndicatorColor::green;
}

void TimerButtonAndIndicator::Jump() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Jump");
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
    // The permission is untouched, so a later TryShowButton can bring the button back.
    if (engine::GameObject* button = _root.Get()) button->SetActive(false);
}

}  // namespace Tolmar::Timer
