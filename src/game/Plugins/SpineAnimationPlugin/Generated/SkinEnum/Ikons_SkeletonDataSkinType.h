#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin categories of the skeleton "Ikons": its composed skins are named category + "/" + name.
enum class Ikons_SkeletonDataSkinType : int {
    Icons = 0,
};
ENGINE_ENUM_NAMES(Ikons_SkeletonDataSkinType, Icons)

}  // namespace SpineCustom::Enum
