#pragma once

#include <memory>
#include <vector>

#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ColorVariant.h"
#include "game/SystemCore/Scripts/Core/Entity/PaintColorSelectorSettings.h"

namespace game {

// A list that the car shares with the generation configuration it was dressed from: never copied, and kept alive
// by the car for as long as the car holds it, after the visit's configuration has been dropped too.
using PaintColorList = std::shared_ptr<const std::vector<PaintColorSelectorSettings>>;
using ColorVariantList = std::shared_ptr<const std::vector<ColorVariant>>;

// The car's paint palette, filled when the client is dressed and read by the paint station: one palette button
// per entry of PaintSelectColorSettings, in order, each with the first variant of its colour. The palette stays as
// generated for the whole visit; painting does not change it. Both lists are empty until the car is dressed.
class EColorSelectorComponent : public AbstractEntityComponent {
public:
    PaintColorList PaintSelectColorSettings = std::make_shared<const std::vector<PaintColorSelectorSettings>>();
    ColorVariantList СolorVariants = std::make_shared<const std::vector<ColorVariant>>();

    void SetPaintColor(PaintColorList colorSettings) { PaintSelectColorSettings = std::move(colorSettings); }
    void SetSpriteColor(ColorVariantList colorSprite) { СolorVariants = std::move(colorSprite); }
};

}  // namespace game
