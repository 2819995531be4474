/*
 * Creates the UI elements the window builders are made of. The helpers build on one another: a
 * button is an image with a button component, and an image or a text is a laid-out object with one
 * more component. The position and size of these elements come from a UiRect.
 */
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"

#include "engine/Render/SpriteCatalog.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/RectTransform.h"

namespace game {

engine::GameObject& AddUiObject(engine::Engine& engine, std::string name, engine::GameObject& parent,
                                const UiRect& rect) {
    engine::GameObject& go = engine.CreateGameObject(std::move(name), &parent.GetTransform());
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.SetAnchorMin(rect.anchorMin);
    rt.SetAnchorMax(rect.anchorMax);
    // The size is added to the anchors' span. With both anchors at one point the span is zero and
    // this is the full size; with Stretch a size of zero gives exactly the parent's size.
    rt.SetSizeDelta(rect.size);
    rt.SetAnchoredPosition(rect.position);
    return go;
}

engine::Image& AddUiImage(engine::Engine& engine, std::string name, engine::GameObject& parent, const UiRect& rect,
                          const std::string& sprite, engine::Color color) {
    auto& image = AddUiObject(engine, std::move(name), parent, rect).AddComponent<engine::Image>();
    if (!sprite.empty()) image.SetSprite(engine::SpriteCatalog::Of(engine).Get(sprite));
    image.SetColor(color);
    return image;
}

engine::Text& AddUiText(engine::Engine& engine, std::string name, engine::GameObject& parent, const UiRect& rect,
                        std::string text, int fontSize, engine::Color color) {
    auto& label = AddUiObject(engine, std::move(name), parent, rect).AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    // Lets a press on a button's caption reach the button's image beneath it.
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& AddUiButton(engine::Engine& engine, std::string name, engine::GameObject& parent, const UiRect& rect,
                            const std::string& sprite, const std::string& caption, int fontSize) {
    engine::Image& image = AddUiImage(engine, std::move(name), parent, rect, sprite);
    engine::GameObject& go = image.GetGameObject();
    if (!caption.empty()) AddUiText(engine, "Label", go, UiRect::Stretch(), caption, fontSize);
    return go.AddComponent<engine::Button>();
}

engine::GameObject& AddScreenCanvas(engine::Engine& engine, engine::GameObject& parent) {
    engine::GameObject& go = engine.CreateGameObject("Canvas", &parent.GetTransform());
    go.AddComponent<engine::RectTransform>();
    go.AddComponent<engine::Canvas>();
    auto& scaler = go.AddComponent<engine::CanvasScaler>();
    scaler.ReferenceResolution = {1920, 1080};
    // A value of 1 scales by height alone. A 2560 by 1440 screen gets a scale of 1.33 and a canvas
    // of 1920 by 1080, while a 1440 by 1080 screen gets a canvas only 1440 wide, so wide layouts
    // must allow for that.
    scaler.MatchWidthOrHeight = 1;
    return go;
}

// The black colour's alpha sets the strength: 0.6 lets 40% of what lies behind show through.
engine::Image& AddUiShade(engine::Engine& engine, std::string name, engine::GameObject& parent, float alpha) {
    return AddUiImage(engine, std::move(name), parent, UiRect::Stretch(), "", engine::Color{0, 0, 0, alpha});
}

}  // namespace game
