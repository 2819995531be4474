#pragma once

#include <string>

#include "engine/Core/Color.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace game {

// Where a UI object sits in its parent's rectangle, in canvas units: anchors, the pivot's offset from the anchor
// point, and the size beyond the anchors' span.
struct UiRect {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 position;
    engine::Vec2 size{100, 100};

    // Centred on the parent's centre.
    static UiRect At(engine::Vec2 position, engine::Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
    // Anchored to one point of the parent, given as fractions of its rectangle.
    static UiRect Anchored(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
        return {anchor, anchor, position, size};
    }
    // Covering the parent.
    static UiRect Stretch() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}}; }
};

// The screen canvas "Canvas" under `parent`: it keeps a 1080-unit height on every screen, so wider screens show
// more of it sideways.
engine::GameObject& AddScreenCanvas(engine::Engine& engine, engine::GameObject& parent);

// Builders of the windows' UI elements. Each creates a child of `parent` with a RectTransform laid out by `rect`;
// the references are valid while the objects live.
engine::GameObject& AddUiObject(engine::Engine& engine, std::string name, engine::GameObject& parent,
                                const UiRect& rect);
// A sprite from the catalog, or a plain rectangle of `color` when `sprite` is empty.
engine::Image& AddUiImage(engine::Engine& engine, std::string name, engine::GameObject& parent, const UiRect& rect,
                          const std::string& sprite, engine::Color color = engine::Color::White());
// Centred text that takes no presses.
engine::Text& AddUiText(engine::Engine& engine, std::string name, engine::GameObject& parent, const UiRect& rect,
                        std::string text, int fontSize, engine::Color color = engine::Color::Black());
// An image with a button; with a caption, a text child "Label" over it.
engine::Button& AddUiButton(engine::Engine& engine, std::string name, engine::GameObject& parent, const UiRect& rect,
                            const std::string& sprite, const std::string& caption = "", int fontSize = 44);
// A full-screen shade that dims what lies behind and takes the presses meant for it.
engine::Image& AddUiShade(engine::Engine& engine, std::string name, engine::GameObject& parent, float alpha);

}  // namespace game
