#pragma once

#include <string>
#include <vector>

#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"

namespace engine {
class GameObject;
}

namespace game {

class GenerationConfig;
class PaintSelectColorComponent;

// What a built car template must hold for the paint task to end and for the palette to dress it: progress
// positions on its body (an EPaintProgressPointCalculatorComponent listed in its EntityCProvider, with its body
// renderer set and at least one position), and, on every station view, a renderer for its first part. One line per
// broken rule, "<car>: <field>: <rule>"; empty when sound.
std::vector<std::string> CheckPaintCar(engine::GameObject& car);

// What the palette of a built station needs of the generation configuration of one car type: at least one
// palette colour and no more than the palette has buttons. One line per broken rule, "at <pointer>: <rule>";
// empty when sound, or when the configuration has no looks for that car type.
std::vector<std::string> CheckPaintPalette(const PaintSelectColorComponent& palette, const GenerationConfig& config,
                                           EntitySelectType type);

}  // namespace game
