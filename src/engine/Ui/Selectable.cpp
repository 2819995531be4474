/*
 * Works out whether a control takes input and gives its target graphic the matching tint. Pointer
 * events change _pressed and refresh the tint at once.
 */
#include "engine/Ui/Selectable.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    // Starts at the control's own object, so a group placed there counts too.
    for (Transform* t = &GetTransform(); t; t = t->Parent()) {
        for (CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!g->Interactable()) return false;
        }
    }
    return true;
}

void Selectable::ApplyTint() const {
    Graphic* g = TargetGraphic.IsEmpty() ? GetComponent<Graphic>() : TargetGraphic.Get();
    if (!g) return;
    // Disabled is tested first and wins over pressed.
    g->SetTint(!IsInteractable() ? DisabledColor : _pressed ? PressedColor : NormalColor);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    ApplyTint();
}

}  // namespace engine
