#pragma once

#include "engine/Core/AsyncLoad.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Routine/Routine.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "game/SystemCore/Scripts/Core/StartUp/SplashScreen.h"

namespace game {

// The start-up scene: the splash, then the game scene loaded in the background with a "{0} %" text and a bar;
// the game scene may take over once three quarters of the load are done.
class LoadingSceneManager : public engine::Component {
public:
    static constexpr int GameSceneIndex = 1;
    static constexpr float ActivationProgress = 0.75f;

    // Scene values
    engine::WeakRef<SplashScreen> _splashScreen;
    engine::WeakRef<engine::GameObject> _loadPanel;
    engine::WeakRef<engine::CanvasGroup> _toFadePanelGroup;
    engine::WeakRef<engine::Image> _barImage;
    engine::WeakRef<engine::Text> _progressText;
    engine::WeakRef<engine::CanvasGroup> _loadPanelGroup;  // not used
    engine::WeakRef<engine::GameObject> _topPoint;         // not used
    engine::WeakRef<engine::GameObject> _bottomPoint;      // not used

    void Start() override;
    void Load();

private:
    engine::Routine LoadAsync();
    void ShowProgress(float progress);
};

}  // namespace game
