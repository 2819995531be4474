#pragma once

#include "engine/Core/Event.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Selectable.h"

namespace engine {

// A value between MinValue and MaxValue, set by pressing or dragging along its rectangle from left to right.
// The fill rectangle spans from the left to the value, the handle sits at it.
class Slider : public Selectable {
public:
    // Scene values
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    WeakRef<RectTransform> FillRect;
    WeakRef<RectTransform> HandleRect;

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    // Clamped (and rounded for whole numbers); notifies when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;

    // Virtual so that a derived control may treat a press differently (as a click, say).
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(const PointerEvent& event);
    void UpdateVisuals() const;

    float _value = 0;
};

}  // namespace engine
