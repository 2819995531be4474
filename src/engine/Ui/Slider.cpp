/*
 * Converts between a value, its fraction of the range and a pointer position along the rectangle.
 * Presses and drags go through SetFromPointer to SetValue, which stores the constrained value,
 * moves the fill and handle by their anchors and then raises OnValueChanged.
 */
#include "engine/Ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Ui/UiSystem.h"

namespace engine {

float Slider::Constrain(float v) const {
    // Sorted because std::clamp needs its lower bound first, and MinValue may be the larger.
    float lo = std::min(MinValue, MaxValue), hi = std::max(MinValue, MaxValue);
    v = std::clamp(v, lo, hi);
    return WholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float value) {
    float v = Constrain(value);
    // Compares after constraining, so with whole numbers a drag from 3.2 to 3.4 stays at 3 and
    // raises nothing.
    if (v == _value) return;
    SetValueWithoutNotify(v);
    OnValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Constrain(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // Equal ends would divide by zero. A reversed range works: from 10 down to 0, the value 8
    // gives -2 / -10 = 0.2.
    return MaxValue == MinValue ? 0.0f : std::clamp((_value - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
}

void Slider::UpdateVisuals() const {
    float t = NormalizedValue();
    if (RectTransform* fill = FillRect.Get()) {
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        fill->SetAnchorMax({t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = HandleRect.Get()) {
        handle->SetAnchorMin({t, handle->AnchorMin().y});
        handle->SetAnchorMax({t, handle->AnchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEvent& event) {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || !IsInteractable()) return;
    Vec3 world = UiSystem::ScreenToWorld(GetEngine(), event.Position);
    Vec3 local = GetTransform().InverseTransformPoint({world.x, world.y, GetTransform().Position().z});
    engine::Rect r = rt->GetRect();
    // With a width of 200 and a centred pivot, r.x is -100, so local x = 50 gives 0.75.
    float t = r.width > 0 ? std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
    SetValue(MinValue + (MaxValue - MinValue) * t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SetFromPointer(event);
}

void Slider::OnPointerDrag(const PointerEvent& event) { SetFromPointer(event); }

}  // namespace engine
