/*
 * Plays the splash, or skips it when none is set, then shows the panel and loads the game scene in
 * a routine. The routine reports progress once a frame and holds the new scene back until
 * ActivationProgress is reached.
 */
#include "game/SystemCore/Scripts/Core/StartUp/LoadingSceneManager.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Format.h"
#include "engine/Core/SceneManager.h"

namespace game {

void LoadingSceneManager::Start() {
    if (SplashScreen* splash = _splashScreen.Get()) {
        splash->PlaySplashAnimation([this] { Load(); });
    } else {
        Load();
    }
}

void LoadingSceneManager::Load() {
    if (engine::GameObject* panel = _loadPanel.Get()) panel->SetActive(true);
    if (engine::CanvasGroup* group = _toFadePanelGroup.Get()) group->GetGameObject().SetActive(true);
    StartRoutine(LoadAsync());
}

engine::Routine LoadingSceneManager::LoadAsync() {
    engine::AsyncLoad load = GetEngine().Scenes().LoadSceneAsync(GameSceneIndex);
    // Set before the loop, so the scene cannot take over below the threshold.
    load.SetAllowActivation(false);
    while (!load.IsDone()) {
        float progress = load.Progress();
        ShowProgress(progress);
        // The second condition makes the permission a one-time switch.
        if (progress >= ActivationProgress && !load.AllowActivation()) load.SetAllowActivation(true);
        // Gives the frame back to the engine; without it the loop would spin inside one frame.
        co_await engine::NextFrame();
    }
}

void LoadingSceneManager::ShowProgress(float progress) {
    if (engine::Text* text = _progressText.Get()) {
        // Cut to a whole number; the small margin keeps 0.27 from reading 26 through float rounding.
        text->SetText(engine::Format("{0} %", static_cast<int>(progress * 100 + 1e-3f)));
    }
    if (engine::Image* bar = _barImage.Get()) bar->SetFillAmount(progress);
}

}  // namespace game
