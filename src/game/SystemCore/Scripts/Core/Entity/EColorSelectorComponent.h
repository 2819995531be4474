#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ColorVariant.h"
#include "game/SystemCore/Scripts/Core/Entity/PaintColorSelectorSettings.h"

namespace game {

// The car's paint palette, filled when the client is dressed and read by the paint station: one palette button
// per entry of PaintSelectColorSettings, in order, each with the first variant of its colour. The palette stays as
// generated for the whole visit; painting does not change it.
class EColorSelectorComponent : public AbstractEntityComponent {
public:
    std::vector<PaintColorSelectorSettings> PaintSelectColorSettings;
    std::vector<ColorVariant> СolorVariants;

    void SetPaintColor(std::vector<PaintColorSelectorSettings> colorSettings) {
        PaintSelectColorSettings = std::move(colorSettings);
    }
    void SetSpriteColor(std::vector<ColorVariant> colorSprite) { СolorVariants = std::move(colorSprite); }
};

}  // namespace game
