#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Graphic.h"

namespace engine {

// Base of the controls: whether it takes input (together with every canvas group above it), and the colour
// tint it gives its target graphic when normal, pressed or disabled.
class Selectable : public Component {
public:
    // Scene values
    WeakRef<Graphic> TargetGraphic;  // empty: the graphic on the same object
    Color NormalColor = Color::White();
    Color PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) {
        _interactable = on;
        ApplyTint();
    }
    // Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    // Sets the target graphic's tint for the current state.
    void ApplyTint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    bool IsPressed() const { return _pressed; }

private:
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace engine
