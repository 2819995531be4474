#pragma once

namespace engine {
class Sprite;
}

namespace game {

// The body sprite behind the removable parts, in one colour.
struct GenerationRemovableSpriteBackground {
    // Owned by the sprite catalog.
    const engine::Sprite* Sprite = nullptr;
};

}  // namespace game
