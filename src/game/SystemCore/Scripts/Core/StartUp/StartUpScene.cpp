/*
 * Builds the start-up scene in code and wires it together. One root object carries both the
 * loading manager and the splash, and the canvas under it holds the images. The builder stores
 * pointers to the parts in the fields of those two components, which later play the splash, show
 * the panel and fill the bar.
 */
#include "game/SystemCore/Scripts/Core/StartUp/StartUpScene.h"

#include "engine/Render/Camera.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "game/SystemCore/Scripts/Core/StartUp/LoadingSceneManager.h"
#include "game/SystemCore/Scripts/Core/StartUp/SplashScreen.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"

namespace game {

namespace {

// The panel the load shows: a bar that fills with the progress and the progress text under it.
engine::GameObject& BuildLoadPanel(engine::Engine& engine, engine::GameObject& canvas, LoadingSceneManager& manager) {
    engine::GameObject& panel = AddUiObject(engine, "LoadPanel", canvas, UiRect::Stretch());
    panel.AddComponent<engine::CanvasGroup>();
    AddUiImage(engine, "BarBack", panel, UiRect::At({0, -300}, {800, 60}), "startup_bar_back");
    // Same rectangle as the back image, so the fill covers it exactly as it grows.
    engine::Image& bar = AddUiImage(engine, "Bar", panel, UiRect::At({0, -300}, {800, 60}), "startup_bar_fill");
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    // Starts empty, so the bar does not show as full before the first progress report.
    bar.SetFillAmount(0);
    engine::Text& text =
        AddUiText(engine, "Progress", panel, UiRect::At({0, -380}, {400, 70}), "", 48, engine::Color::White());
    // The manager skips a part whose field is empty, so a forgotten assignment here would show
    // only as a missing panel, bar or text.
    manager._loadPanel = &panel;
    manager._toFadePanelGroup = panel.GetComponent<engine::CanvasGroup>();
    manager._barImage = &bar;
    manager._progressText = &text;
    // Hidden during the splash; LoadingSceneManager::Load switches it on.
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildStartUpScene(engine::Engine& engine, engine::Scene&) {
    engine::GameObject& camera = engine.CreateGameObject("Main Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    // The size is half the view's height, so 5.4 shows 10.8 units from top to bottom.
    camera.AddComponent<engine::Camera>().SetOrthographicSize(5.4f);

    engine::GameObject& root = engine.CreateGameObject("StartUp");
    auto& manager = root.AddComponent<LoadingSceneManager>();
    auto& splash = root.AddComponent<SplashScreen>();
    splash._splashInterval = 1.0f;
    splash._splashFadeDuration = 0.5f;
    // Without this link the manager would start loading at once, with no splash.
    manager._splashScreen = &splash;

    engine::GameObject& canvas = AddScreenCanvas(engine, root);
    AddUiImage(engine, "Background", canvas, UiRect::Stretch(), "startup_background");
    BuildLoadPanel(engine, canvas, manager);
    // The maker's logo lies over the partner's: it fades first and uncovers it.
    splash._splashFerrun = &AddUiImage(engine, "PartnerLogo", canvas, UiRect::Stretch(), "startup_partner_logo");
    splash._splashTolmar = &AddUiImage(engine, "MakerLogo", canvas, UiRect::Stretch(), "startup_maker_logo");
}

}  // namespace game
