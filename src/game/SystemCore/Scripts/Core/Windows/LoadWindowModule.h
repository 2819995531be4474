#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/SystemCore/Scripts/Core/Windows/AbstractWindowPanel.h"

namespace game {

class AudioSystemProvider;

// The between-stages curtain: the garage door comes down and goes up again, with its sound both ways.
class LoadWindowModule : public AbstractWindowPanel {
public:
    // Seconds from the swap to this curtain until what changes behind it is handed over: the car lift's loading
    // wait ends then. The scene keeps the door fully down until that moment (its lowering plus its stay down add
    // up to it), so nothing is seen to change.
    static constexpr float HandOverDelay = 1.5f;

    // Scene values
    engine::WeakRef<engine::GameObject> _loadPanel;
    engine::WeakRef<engine::CanvasGroup> _loadPanelGroup;
    engine::WeakRef<engine::Transform> _topPoint;
    engine::WeakRef<engine::Transform> _bottomPoint;
    // Seconds of each move of the door.
    float _durationAnimation = 0.5f;
    // Seconds the door stays down.
    float _intervalAnimation = HandOverDelay - 0.5f;

    // Stores the systems; nothing is shown.
    void Initialize(AbstarctSystemProvider* system) override;
    // Runs the curtain: the door sound, the voice stops, the door comes down, then DisableUpLoadingScreen.
    void EnableLoadingScreen();
    // Waits `interval`, then raises the door with its sound; `duration` is not used.
    void DisableUpLoadingScreen(float duration, float interval = 0);

private:
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
