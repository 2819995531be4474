#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin categories of the skeleton "insects": its composed skins are named category + "/" + name.
enum class insects_SkeletonDataSkinType : int {
    insects = 0,
};
ENGINE_ENUM_NAMES(insects_SkeletonDataSkinType, insects)

}  // namespace SpineCustom::Enum
