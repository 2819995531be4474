#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Entity/ColorVariant.h"
#include "game/SystemCore/Scripts/Core/Entity/PaintColorSelectorSettings.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationSelectChangeModel.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationWashWindowAndRadiatorModel.h"

namespace game {

// The looks of one car type: a look per colour, the paint palette, the windshield-wash body per colour and the
// palette's button and spray-can sprites.
struct GenerationColorAndSpriteModel {
    EntitySelectType EntityType = EntitySelectType::PassengerCar;
    std::vector<GenerationSelectChangeModel> SelectChangeModel;
    std::vector<PaintColorSelectorSettings> ColorPaintSettings;
    std::vector<GenerationWashWindowAndRadiatorModel> WashSpriteColor;
    std::vector<ColorVariant> СolorVariants;

    // The first look of that colour, or null. Valid as long as the configuration.
    const GenerationSelectChangeModel* GetSelectChangeModel(EntityColorType type) const;
    // The first windshield-wash row of that colour, or null. Valid as long as the configuration.
    const GenerationWashWindowAndRadiatorModel* GetWashWindowAndRadiatorModel(EntityColorType colorType) const;
};

}  // namespace game
