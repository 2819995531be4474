/*
 * Makes the draws and lookups for one client from the authored lists. The lookups return pointers
 * into those lists, or null without a match, so callers must test the result.
 */
#include "game/SystemCore/Scripts/Core/Generation/GenerationModel.h"

#include "engine/Services/Random.h"

namespace game {

const GeneratedBrokenItemScanningList& GenerationModel::GetBrokenItemScanningList() const {
    return BrokenItemModel.at(engine::Random::Range(0, static_cast<int>(BrokenItemModel.size())));
}

EntityColorType GenerationModel::GetColor(EntitySelectType type) const {
    for (const GenerationColorEntityModel& row : ColorTypeList) {
        // The true asks for a random draw, so the Yellow passed along plays no part. A matching
        // row with an empty list throws and does not fall back to the Yellow below.
        if (row.EntityType == type) return row.GetColor(true, EntityColorType::Yellow);
    }
    return EntityColorType::Yellow;
}

const GenerationColorAndSpriteModel* GenerationModel::GetSpriteChange(EntitySelectType type) const {
    for (const GenerationColorAndSpriteModel& row : SelectChangeModel) {
        if (row.EntityType == type) return &row;
    }
    return nullptr;
}

const CustomizationItemSpriteModel* GenerationModel::GetCustomizationSpriteModel(EntityCharacterType character) const {
    for (const CustomizationItemSpriteModel& row : CustomizationSpriteModel) {
        if (row.CharacterType == character) return &row;
    }
    return nullptr;
}

}  // namespace game
