#pragma once

#include "engine/Core/Event.h"
#include "engine/Ui/Selectable.h"

namespace engine {

// An on/off control: a left click flips it while it is interactable. Its checkmark graphic is shown while on.
class Toggle : public Selectable {
public:
    // Scene values
    WeakRef<Graphic> Checkmark;

    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // Notifies OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Awake() override { ShowCheckmark(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowCheckmark() const;
    bool _isOn = false;
};

}  // namespace engine
