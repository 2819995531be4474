#pragma once

#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Car_1_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Car_1_SkeletonDataSkinType.h"

namespace game {

// One skin of the car skeleton: its category and its name; the skeleton holds it as TypeSkin + "/" + Name.
struct SpineModel {
    SpineCustom::Enum::Car_1_SkeletonDataSkinType TypeSkin = SpineCustom::Enum::Car_1_SkeletonDataSkinType::Car_1;
    SpineCustom::Enum::Car_1_SkeletonDataSkinName Name = SpineCustom::Enum::Car_1_SkeletonDataSkinName::Blue;
};

}  // namespace game
