/*
 * Builds three curtains under the canvas, each a root object with its curtain component, a panel
 * holding a door and two marker points, and its timings. BuildCurtain makes the shared parts and
 * SetParts stores them in the component. The end-of-visit and between-stages curtains start raised
 * and hidden; the opening one starts lowered and shown, with a cover over its door.
 */
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadStartWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadWindowModule.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/WindowPanelTemplates.h"

namespace game {

namespace {

// The door covers the screen when lowered (centred) and is just above it when raised: the canvas is always
// 1080 units high.
constexpr engine::Vec2 kRaised{0, 1080};
constexpr engine::Vec2 kLowered{0, 0};

// Carries the built parts from BuildCurtain to SetParts; it owns none of them.
struct CurtainObjects {
    engine::GameObject* panel;
    engine::CanvasGroup* door;
    engine::Transform* top;
    engine::Transform* bottom;
};

// The curtain's panel with the door at `doorAt` and its two points; the panel is shown or hidden as given.
CurtainObjects BuildCurtain(engine::Engine& e, engine::GameObject& root, engine::Vec2 doorAt, bool shown) {
    engine::GameObject& panel = AddUiObject(e, "LoadPanel", root, UiRect::Stretch());
    engine::Image& door = AddUiImage(e, "Door", panel, UiRect::Stretch(), "window_garage_door");
    // The door stretches with its panel, so this offset moves it whole without resizing it.
    door.GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition(doorAt);
    auto& group = door.GetGameObject().AddComponent<engine::CanvasGroup>();
    // The points use the same two offsets as the door, so the door starts level with one of them:
    // the top for kRaised, the bottom for kLowered.
    engine::GameObject& top = AddUiObject(e, "TopPoint", panel, UiRect::At(kRaised, {0, 0}));
    engine::GameObject& bottom = AddUiObject(e, "BottomPoint", panel, UiRect::At(kLowered, {0, 0}));
    panel.SetActive(shown);
    return {&panel, &group, &top.GetTransform(), &bottom.GetTransform()};
}

// A template because it relies only on the four field names, so a curtain type that renames one of
// them stops compiling here.
template <class T>
void SetParts(T& curtain, const CurtainObjects& parts) {
    curtain._loadPanel = parts.panel;
    curtain._loadPanelGroup = parts.door;
    curtain._topPoint = parts.top;
    curtain._bottomPoint = parts.bottom;
}

// The opening curtain's cover: a dark screen in front of the door with the progress bar and its text, which
// nothing fills in the game.
engine::CanvasGroup& BuildCover(engine::Engine& e, engine::GameObject& panel, LoadStartWindow& curtain) {
    engine::Image& cover = AddUiShade(e, "Cover", panel, 1);
    cover.SetColor(engine::Color{0.08f, 0.08f, 0.1f, 1});
    engine::GameObject& go = cover.GetGameObject();
    engine::Image& bar = AddUiImage(e, "ProgressBar", go, UiRect::At({0, -400}, {800, 40}), "window_progress_bar");
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillAmount(0);
    curtain._barImage = &bar;
    curtain._progressText =
        &AddUiText(e, "ProgressText", go, UiRect::At({0, -340}, {400, 60}), "", 44, engine::Color::White());
    // The group sits on the cover's own object, the parent of the bar and the text, so fading it
    // fades all three together.
    return go.AddComponent<engine::CanvasGroup>();
}

}  // namespace

LoadWindow& BuildEndOfVisitCurtain(engine::Engine& e, engine::GameObject& canvas) {
    engine::GameObject& go = AddUiObject(e, "LoadWindow", canvas, UiRect::Stretch());
    auto& curtain = go.AddComponent<LoadWindow>();
    SetParts(curtain, BuildCurtain(e, go, kRaised, false));
    curtain._durationAnimation = 1;
    curtain._intervalAnimation = 1;
    return curtain;
}

LoadWindowModule& BuildBetweenStagesCurtain(engine::Engine& e, engine::GameObject& canvas) {
    engine::GameObject& go = AddUiObject(e, "LoadWindowModule", canvas, UiRect::Stretch());
    auto& curtain = go.AddComponent<LoadWindowModule>();
    SetParts(curtain, BuildCurtain(e, go, kRaised, false));
    curtain._durationAnimation = 0.5f;
    // The interval is what the 0.5 s animation leaves of HandOverDelay, so the two always add up
    // to that delay. A longer animation shortens the interval, and one longer than HandOverDelay
    // would make it negative.
    curtain._intervalAnimation = LoadWindowModule::HandOverDelay - curtain._durationAnimation;
    return curtain;
}

LoadStartWindow& BuildOpeningCurtain(engine::Engine& e, engine::GameObject& canvas) {
    engine::GameObject& go = AddUiObject(e, "LoadStartWindow", canvas, UiRect::Stretch());
    auto& curtain = go.AddComponent<LoadStartWindow>();
    // The parts are kept in a local because the cover must go onto the same panel as the door.
    CurtainObjects parts = BuildCurtain(e, go, kLowered, true);
    SetParts(curtain, parts);
    curtain._toFadePanelGroup = &BuildCover(e, *parts.panel, curtain);
    curtain._durationAnimation = 1;
    curtain._intervalAnimation = 0.5f;
    curtain._durationProgressBar = 1;
    return curtain;
}

}  // namespace game
