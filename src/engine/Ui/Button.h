#pragma once

#include "engine/Core/Event.h"
#include "engine/Ui/Selectable.h"

namespace engine {

// Raises OnClick for a left-button click (touches count as left) while it is interactable.
class Button : public Selectable {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
