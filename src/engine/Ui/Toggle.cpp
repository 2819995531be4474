/*
 * Keeps an on/off value and its checkmark in step; a click goes through the notifying setter,
 * whose listeners run after both the value and the checkmark are updated.
 */
#include "engine/Ui/Toggle.h"

#include "engine/Input/PointerEvent.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    OnValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    if (Graphic* g = Checkmark.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (event.Button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace engine
