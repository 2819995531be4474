/*
 * Shows or hides the shield and its text as a pair; if one object is absent, the other still
 * switches.
 */
#include "game/SystemCore/Scripts/Core/Windows/ShieldInfoWindow.h"

namespace game {

void ShieldInfoWindow::Initialize(AbstarctSystemProvider* system) {
    System = system;
    EnableShield();
}

void ShieldInfoWindow::SetShown(bool shown) {
    if (engine::GameObject* shield = _shield.Get()) shield->SetActive(shown);
    if (engine::GameObject* text = _textShieldInfo.Get()) text->SetActive(shown);
}

}  // namespace game
