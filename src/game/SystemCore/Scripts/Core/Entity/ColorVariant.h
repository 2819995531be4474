#pragma once

#include "game/SystemCore/Scripts/Core/Enums/EntityColorType.h"

namespace engine {
class Sprite;
}

namespace game {

// The sprites of one palette colour: the palette button, normal and selected, and the spray can's colour patch.
struct ColorVariant {
    EntityColorType Color = EntityColorType::Yellow;
    const engine::Sprite* ColorSprite = nullptr;
    const engine::Sprite* ColorSpriteSelected = nullptr;
    const engine::Sprite* ToolSprite = nullptr;
};

}  // namespace game
