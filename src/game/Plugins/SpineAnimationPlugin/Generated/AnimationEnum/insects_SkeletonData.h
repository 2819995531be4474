#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "insects", in the skeleton data's order.
enum class insects_SkeletonData : int {
    Die1 = 0,
    Die2 = 1,
    Fire = 2,
    idle = 3,
};
ENGINE_ENUM_NAMES(insects_SkeletonData, Die1, Die2, Fire, idle)

}  // namespace SpineCustom::Enum
