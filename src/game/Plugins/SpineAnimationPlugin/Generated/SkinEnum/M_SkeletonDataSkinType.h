#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin categories of the skeleton "M": its composed skins are named category + "/" + name.
enum class M_SkeletonDataSkinType : int {
    Body = 0,
};
ENGINE_ENUM_NAMES(M_SkeletonDataSkinType, Body)

}  // namespace SpineCustom::Enum
