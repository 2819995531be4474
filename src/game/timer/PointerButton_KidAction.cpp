/*
 * Turns a left click on a kid-action button into a call to the picker, ActionsAfterTimer, and
 * keeps the button's highlight in step with its selected flag.
 */
#include "game/timer/PointerButton_KidAction.h"

#include "engine/Core/Log.h"
#include "game/timer/ActionsAfterTimer.h"

namespace Tolmar::Timer {

void PointerButton_KidAction::SelectAction() {
    if (engine::GameObject* icons = _selectableIcons.Get()) icons->SetActive(true);
    _selected = true;
}

void PointerButton_KidAction::DeselectAction() {
    if (engine::GameObject* icons = _selectableIcons.Get()) icons->SetActive(false);
    _selected = false;
}

void PointerButton_KidAction::OnPointerClick() {
    OnPointerClick(engine::PointerEvent{});
}

void PointerButton_KidAction::OnPointerClick(const engine::PointerEvent& eventData) {
    ActionsAfterTimer* actions = ActionsAfterTimer::Instance().Get();
    if (!actions) {
        engine::Log::Info("ButtonsHandler.Instance = null");
        return;
    }
    if (eventData.Button != engine::PointerButton::Left) return;
    // ClickHandler decides whether and when the animation plays; the callback holds a plain
    // `this`, so it must not run after the button is destroyed.
    actions->ClickHandler(*this, [this] { PlaySelectedAnimation(); });
}

}  // namespace Tolmar::Timer
