#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin names of the skeleton "Microbs": its composed skins are named category + "/" + name.
enum class Microbs_SkeletonDataSkinName : int {
    Blue = 0,
    Green = 1,
    Green_2 = 2,
    Purple = 3,
    Red = 4,
    Yellow = 5,
};
ENGINE_ENUM_NAMES(Microbs_SkeletonDataSkinName, Blue, Green, Green_2, Purple, Red, Yellow)

}  // namespace SpineCustom::Enum
