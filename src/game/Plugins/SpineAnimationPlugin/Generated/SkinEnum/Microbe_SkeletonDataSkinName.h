#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin names of the skeleton "Microbe": its composed skins are named category + "/" + name.
enum class Microbe_SkeletonDataSkinName : int {
    Blue = 0,
    Green = 1,
    Green_2 = 2,
    Purple = 3,
    Red = 4,
    Yellow = 5,
};
ENGINE_ENUM_NAMES(Microbe_SkeletonDataSkinName, Blue, Green, Green_2, Purple, Red, Yellow)

}  // namespace SpineCustom::Enum
