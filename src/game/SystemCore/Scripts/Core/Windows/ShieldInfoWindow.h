#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Windows/AbstractWindowPanel.h"

namespace game {

// The main menu's shield and its text, always shown and hidden together.
class ShieldInfoWindow : public AbstractWindowPanel {
public:
    // Scene values
    engine::WeakRef<engine::GameObject> _shield;
    engine::WeakRef<engine::GameObject> _textShieldInfo;

    // Stores the system and shows the shield.
    void Initialize(AbstarctSystemProvider* system) override;
    void EnableShield() { SetShown(true); }
    void DisableShield() { SetShown(false); }

private:
    void SetShown(bool shown);
};

}  // namespace game
