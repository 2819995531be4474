#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Buttons/PointerButtonBase.h"
#include "game/timer/ActionName.h"

namespace Tolmar::Timer {

// A button of the kid-action picker: a left click chooses its action, with the base's press animation.
class PointerButton_KidAction : public game::PointerButtonBase {
public:
    // Scene values
    ActionName _pointerKey = ActionName::none;
    // The highlight, shown while this button's action is chosen.
    engine::WeakRef<engine::GameObject> _selectableIcons;

    ActionName PointerKey() const { return _pointerKey; }
    bool Selected() const { return _selected; }
    void Init(ActionName key) { _pointerKey = key; }
    void SelectAction();
    void DeselectAction();

    // For a UI binding: a left click of the current pointer.
    void OnPointerClick() override;
    // Only the left button chooses; without the picker's single instance the click is logged and does nothing.
    void OnPointerClick(const engine::PointerEvent& eventData) override;

private:
    bool _selected = false;
};

}  // namespace Tolmar::Timer
