/*
 * Finds the rows of one car type by colour, scanning from the front. The pointers lead into the
 * vectors themselves, so adding or removing rows can leave them dangling.
 */
#include "game/SystemCore/Scripts/Core/Generation/GenerationColorAndSpriteModel.h"

namespace game {

const GenerationSelectChangeModel* GenerationColorAndSpriteModel::GetSelectChangeModel(EntityColorType type) const {
    for (const GenerationSelectChangeModel& look : SelectChangeModel) {
        if (look.ColorType == type) return &look;
    }
    return nullptr;
}

const GenerationWashWindowAndRadiatorModel* GenerationColorAndSpriteModel::GetWashWindowAndRadiatorModel(
    EntityColorType colorType) const {
    for (const GenerationWashWindowAndRadiatorModel& row : WashSpriteColor) {
        if (row.ColorType == colorType) return &row;
    }
    return nullptr;
}

}  // namespace game
