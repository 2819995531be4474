#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin categories of the skeleton "Microbe": its composed skins are named category + "/" + name.
enum class Microbe_SkeletonDataSkinType : int {
    Body = 0,
};
ENGINE_ENUM_NAMES(Microbe_SkeletonDataSkinType, Body)

}  // namespace SpineCustom::Enum
