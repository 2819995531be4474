#pragma once

#include <vector>

#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Car_1_SkeletonDataSkinType.h"
#include "game/SystemCore/Scripts/Core/Generation/SpineCharacterSelectModel.h"

namespace game {

// The driver skins of a look: one category, and a skin name per driver.
struct SpineCharacterModel {
    SpineCustom::Enum::Car_1_SkeletonDataSkinType TypeSkin = SpineCustom::Enum::Car_1_SkeletonDataSkinType::User;
    std::vector<SpineCharacterSelectModel> SelectModels;

    // The skin name of the first row of that driver; Blue when no row names the driver.
    SpineCustom::Enum::Car_1_SkeletonDataSkinName GetCharacterType(EntityCharacterType character) const {
        for (const SpineCharacterSelectModel& row : SelectModels) {
            if (row.CharacterType == character) return row.SkinName;
        }
        return SpineCustom::Enum::Car_1_SkeletonDataSkinName::Blue;
    }
};

}  // namespace game
