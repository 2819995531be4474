/*
 * Turns a touch on a captcha key into one digit for ParentControl2, with a flag common to all keys
 * that lets one press through until a release.
 */
#include "game/timer/PanelButton.h"

#include "game/timer/ParentControl2.h"

namespace Tolmar::Timer {

void PanelButton::OnEnable() {
    _selected = false;
    SetPressedLook(false);
}

void PanelButton::OnPointerDown(const engine::PointerEvent&) {
    if (_selected) return;
    // Set before the digit is passed on, since the answer can close the captcha and hide this key.
    _selected = true;
    SetPressedLook(true);
    if (ParentControl2* captcha = ParentControl2::Instance().Get()) captcha->ClickOnAnswer(_buttonCode);
}

void PanelButton::OnPointerUp(const engine::PointerEvent&) {
    if (!_selected) return;
    _selected = false;
    SetPressedLook(false);
}

void PanelButton::SetPressedLook(bool pressed) {
    if (engine::GameObject* look = _selectableBtn.Get()) look->SetActive(pressed);
}

}  // namespace Tolmar::Timer
