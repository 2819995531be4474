/*
 * Drops clicks of other buttons or while not interactable, otherwise invokes OnClick.
 */
#include "engine/Ui/Button.h"

#include "engine/Input/PointerEvent.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.Button != PointerButton::Left || !IsInteractable()) return;
    OnClick.Invoke();
}

}  // namespace engine
