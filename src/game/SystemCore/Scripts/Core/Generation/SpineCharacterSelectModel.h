/*
 * Pairs a driver with a skin name; SpineCharacterModel scans a list of these and takes the first
 * whose CharacterType matches.
 */
#pragma once

#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Car_1_SkeletonDataSkinName.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityCharacterType.h"

namespace game {

// The skin name of one driver.
struct SpineCharacterSelectModel {
    EntityCharacterType CharacterType = EntityCharacterType::King;
    SpineCustom::Enum::Car_1_SkeletonDataSkinName SkinName = SpineCustom::Enum::Car_1_SkeletonDataSkinName::Blue;
};

}  // namespace game
