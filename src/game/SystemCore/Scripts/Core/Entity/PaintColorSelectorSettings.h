#pragma once

#include "engine/Core/Color.h"
#include "engine/Render/Gradient.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityColorType.h"

namespace engine {
class Sprite;
}

namespace game {

// One colour of the car's paint palette: the body sprite in that colour, the two start colours of the spray
// particles and the colour gradient of the spray line.
struct PaintColorSelectorSettings {
    EntityColorType ColorType = EntityColorType::Yellow;
    const engine::Sprite* CarColorSprite = nullptr;
    engine::Color FlowColor;
    engine::Color FlowColorSub;
    engine::Gradient FlowGradient;
};

}  // namespace game
