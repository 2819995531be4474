#pragma once

#include "engine/Core/Event.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Ui/Slider.h"

namespace Tolmar::Core::UI {

// A slider whose press fires OnClick instead of moving its value.
class SliderNext : public engine::Slider {
public:
    engine::Event<> OnClick;

    SliderNext() { OnClick.Add([] {}).Release(); }
    void OnPointerDown(const engine::PointerEvent& /*event*/) override { OnClick.Invoke(); }
};

}  // namespace Tolmar::Core::UI
