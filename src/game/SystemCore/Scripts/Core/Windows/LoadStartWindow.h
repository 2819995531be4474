#pragma once

#include <string_view>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Routine/Routine.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "game/SystemCore/Scripts/Core/Windows/AbstractWindowPanel.h"

namespace game {

class AudioSystemProvider;

// The opening curtain: when the window system initialises it, its cover fades out, the garage door rises with
// its sound, and the mascot greets the player (a first greeting on the very first launch, a return greeting
// later).
class LoadStartWindow : public AbstractWindowPanel {
public:
    static constexpr std::string_view LaunchCounter = "LaunchCounter";

    // Scene values
    engine::WeakRef<engine::GameObject> _loadPanel;
    engine::WeakRef<engine::CanvasGroup> _loadPanelGroup;
    engine::WeakRef<engine::Transform> _topPoint;
    engine::WeakRef<engine::Transform> _bottomPoint;
    float _durationAnimation = 1;
    // Seconds of the cover's fade.
    float _intervalAnimation = 0.5f;
    engine::WeakRef<engine::CanvasGroup> _toFadePanelGroup;
    engine::WeakRef<engine::Image> _barImage;
    engine::WeakRef<engine::Text> _progressText;
    float _durationProgressBar = 1;

    // Stores the systems and runs the opening curtain.
    void Initialize(AbstarctSystemProvider* system) override;
    // The opening sequence with the cover fading over `interval`; the door rises over _durationAnimation.
    void DisableUpLoadingScreen(float duration, float interval = 0);
    // Fills the progress bar over _durationProgressBar, then runs the opening sequence. Nothing in the game
    // starts it.
    engine::Routine ProgressBarRoutine();

private:
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    void ShowCurtain(bool shown);
    void PlayHelloVoice();
};

}  // namespace game
