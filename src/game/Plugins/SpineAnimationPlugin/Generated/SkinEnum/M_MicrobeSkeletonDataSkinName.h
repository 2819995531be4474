#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin names of the skeleton "M": its composed skins are named category + "/" + name.
enum class M_MicrobeSkeletonDataSkinName : int {
    One = 0,
    Two = 1,
    Three = 2,
    Four = 3,
    Five = 4,
};
ENGINE_ENUM_NAMES(M_MicrobeSkeletonDataSkinName, One, Two, Three, Four, Five)

}  // namespace SpineCustom::Enum
