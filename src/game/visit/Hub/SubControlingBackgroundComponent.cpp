/*
 * Switches one floor object on and off through Show, which does nothing when the object is gone;
 * Clear restores the visible state.
 */
#include "game/visit/Hub/SubControlingBackgroundComponent.h"

namespace game {

void SubControlingBackgroundComponent::EnabledBottomPart() {
    Show(true);
}

void SubControlingBackgroundComponent::DisableBottomPart() {
    Show(false);
}

void SubControlingBackgroundComponent::Clear() {
    Show(true);
}

void SubControlingBackgroundComponent::Show(bool shown) {
    if (engine::GameObject* floor = _backBottomPart.Get()) floor->SetActive(shown);
}

}  // namespace game
