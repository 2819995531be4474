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
    // Scene values
    engine::WeakRef<engine::GameObject> _loadPanel;
    engine::WeakRef<engine::CanvasGroup> _loadPanelGroup;
    engine::WeakRef<engine::Transform> _topPoint;
    engine::WeakRef<engine::Transform> _bottomPoint;
    // Seconds of each move of the door.
    float _durationAnimation = 0.5f;
    // Seconds the door stays down.
    float _intervalAnimation = 0.6f;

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
