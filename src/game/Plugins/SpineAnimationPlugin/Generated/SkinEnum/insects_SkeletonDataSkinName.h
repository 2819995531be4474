#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin names of the skeleton "insects": its composed skins are named category + "/" + name.
enum class insects_SkeletonDataSkinName : int {
    insects_1 = 0,
    insects_2 = 1,
    insects_3 = 2,
    insects_4 = 3,
    insects_5 = 4,
};
ENGINE_ENUM_NAMES(insects_SkeletonDataSkinName, insects_1, insects_2, insects_3, insects_4, insects_5)

}  // namespace SpineCustom::Enum
