#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/SystemCore/Scripts/Core/Windows/AbstractWindowPanel.h"

namespace game {

class AudioSystemProvider;

// The end-of-visit curtain: the garage door comes down with its sound while the module system clears the
// finished visit behind it, stays down, then rises quickly without a sound.
class LoadWindow : public AbstractWindowPanel {
public:
    // The rise takes this long whatever the lowering takes.
    static constexpr float RaiseDuration = 0.7f;

    // Scene values
    engine::WeakRef<engine::GameObject> _loadPanel;
    engine::WeakRef<engine::CanvasGroup> _loadPanelGroup;
    engine::WeakRef<engine::Transform> _topPoint;
    engine::WeakRef<engine::Transform> _bottomPoint;
    // Seconds of the lowering.
    float _durationAnimation = 1;
    // Seconds the door stays down.
    float _intervalAnimation = 1;

    // Stores the systems; nothing is shown.
    void Initialize(AbstarctSystemProvider* system) override;
    // Runs the curtain: the voice stops, the door comes down, then DisableUpLoadingScreen raises it.
    void EnableLoadingScreen();
    // The module system ends the visit this many seconds after the curtain started, while the door is down.
    float GetDurationAnimation() const { return _durationAnimation; }
    // Waits `interval`, then raises the door; `duration` is not used.
    void DisableUpLoadingScreen(float duration, float interval = 0);

private:
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
