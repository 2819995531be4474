/*
 * Builds one fixed scene that the screenshot and pointer tests share: overlapping sprites, a
 * masked sprite, a gradient line, particles and a small canvas. Build sets the screen size and the
 * sprite folder, then the camera, and then adds the drawn objects through the helpers. It returns
 * the button, so that tests can listen to its clicks. Tests sample colours at fixed points and
 * look the button up as "Canvas/Button", so moving, recolouring or renaming an object here can
 * break them.
 */
#include "TestScene.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"
#include "engine/Services/RandomService.h"
#include "engine/Services/SeededRandom.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

using namespace engine;

namespace testscene {

namespace {

// Returns the renderer so that the caller can go on setting it up, as Build does for the masked
// sprite.
SpriteRenderer& AddSprite(Engine& e, const char* name, const char* sprite, Vec3 at, int order) {
    GameObject& go = e.CreateGameObject(name);
    go.GetTransform().SetPosition(at);
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.SetSprite(SpriteCatalog::Of(e).Get(sprite));
    sr.SetSortingOrder(order);
    return sr;
}

void AddLine(Engine& e) {
    auto& line = e.CreateGameObject("GradientLine").AddComponent<LineRenderer>();
    line.SetPositions({{-6, -1, 0}, {-1, -1, 0}});
    line.SetStartWidth(0.6f);
    line.SetEndWidth(0.6f);
    line.SetColorGradient(Gradient::Between(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
}

void AddParticles(Engine& e) {
    GameObject& go = e.CreateGameObject("Sparks");
    go.GetTransform().SetPosition({3, -1, 0});
    auto& ps = go.AddComponent<ParticleSystem>();
    // Nothing is emitted on its own; the particles are the forty asked for below.
    ps.PlayOnAwake = false;
    ps.ShapeType = ParticleShapeType::Circle;
    ps.Radius = 1;
    ps.StartSize = 0.3f;
    ps.StartColor = Color{1, 0.9f, 0.1f, 1};
    // A fixed seed, set before Emit, so that each run draws the same random numbers for the
    // particles.
    e.Get<RandomService>().SetEffectsSource(std::make_shared<SeededRandom>(7));
    ps.Emit(40);
}

GameObject& AddUi(Engine& e) {
    GameObject& canvasGo = e.CreateGameObject("Canvas");
    canvasGo.AddComponent<RectTransform>();
    canvasGo.AddComponent<Canvas>();

    GameObject& title = e.CreateGameObject("Title", &canvasGo.GetTransform());
    auto& titleRect = title.AddComponent<RectTransform>();
    // Both anchors at the top centre: the size is then exactly the size delta, and the offset of
    // -40 goes down from the top edge.
    titleRect.SetAnchorMin({0.5f, 1});
    titleRect.SetAnchorMax({0.5f, 1});
    titleRect.SetSizeDelta({600, 60});
    titleRect.SetAnchoredPosition({0, -40});
    auto& text = title.AddComponent<Text>();
    text.SetText("Engine test <color=yellow>scene</color>");
    text.SetFontSize(36);
    text.SetAlignment(TextAnchor::MiddleCenter);

    GameObject& button = e.CreateGameObject("Button", &canvasGo.GetTransform());
    auto& rect = button.AddComponent<RectTransform>();
    // Hangs on the bottom centre, 60 pixels up. The pointer tests press at that height and release
    // at (20, 20), off the button.
    rect.SetAnchorMin({0.5f, 0});
    rect.SetAnchorMax({0.5f, 0});
    rect.SetSizeDelta({200, 60});
    rect.SetAnchoredPosition({0, 60});
    button.AddComponent<Image>().SetColor(Color{0.95f, 0.55f, 0.1f, 1});
    button.AddComponent<Button>();
    GameObject& label = e.CreateGameObject("Label", &button.GetTransform());
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.SetAnchorMin({0, 0});
    labelRect.SetAnchorMax({1, 1});
    labelRect.SetSizeDelta({0, 0});
    auto& labelText = label.AddComponent<Text>();
    labelText.SetText("Press");
    labelText.SetFontSize(28);
    labelText.SetAlignment(TextAnchor::MiddleCenter);
    labelText.SetColor(Color::Black());
    // The label covers the whole button, so it is taken out of hit testing and a press lands on
    // the button itself.
    labelText.SetRaycastTarget(false);
    return button;
}

}  // namespace

GameObject& Build(Engine& e) {
    Screen::Of(e).SetSize(kWidth, kHeight);
    // Has to come before the sprites are added, because they are looked up in the catalog at once.
    SpriteCatalog::Of(e).SetFolder(std::string(GARAGE_SOURCE_ASSETS) + "/sprites");
    GameObject& camGo = e.CreateGameObject("Main Camera");
    camGo.GetTransform().SetPosition({0, 0, -10});
    auto& cam = camGo.AddComponent<Camera>();
    // Half the visible height: the view spans y = -5 to 5.
    cam.SetOrthographicSize(5);
    cam.SetBackgroundColor(Color{0.1f, 0.1f, 0.1f, 1});

    AddSprite(e, "Red", "engine_test_red", {-5, 2, 0}, 0);
    // Overlaps the red sprite and is sorted above it, so the drawing order can be seen in the
    // picture.
    AddSprite(e, "Green", "engine_test_green", {-4, 1.5f, 0}, 1);
    // Shown only where the mask below, at the same position, covers it.
    AddSprite(e, "Revealed", "engine_test_blue", {2, 2, 0}, 0).SetMaskInteraction(SpriteMaskInteraction::VisibleInside);
    GameObject& mask = e.CreateGameObject("Mask");
    mask.GetTransform().SetPosition({2, 2, 0});
    mask.AddComponent<SpriteMask>().SetSprite(SpriteCatalog::Of(e).Get("engine_test_mask"));
    AddLine(e);
    AddParticles(e);
    return AddUi(e);
}

}  // namespace testscene
