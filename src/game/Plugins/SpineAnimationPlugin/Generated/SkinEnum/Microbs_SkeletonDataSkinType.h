#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin categories of the skeleton "Microbs": its composed skins are named category + "/" + name.
enum class Microbs_SkeletonDataSkinType : int {
    Body = 0,
};
ENGINE_ENUM_NAMES(Microbs_SkeletonDataSkinType, Body)

}  // namespace SpineCustom::Enum
