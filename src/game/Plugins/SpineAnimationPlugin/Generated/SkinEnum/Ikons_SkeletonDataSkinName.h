#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin names of the skeleton "Ikons": its composed skins are named category + "/" + name.
enum class Ikons_SkeletonDataSkinName : int {
    Four = 0,
    One = 1,
    Six = 2,
    Three = 3,
    Two = 4,
};
ENGINE_ENUM_NAMES(Ikons_SkeletonDataSkinName, Four, One, Six, Three, Two)

}  // namespace SpineCustom::Enum
