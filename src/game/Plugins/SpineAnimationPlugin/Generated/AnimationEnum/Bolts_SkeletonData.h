#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "Bolts", in the skeleton data's order.
enum class Bolts_SkeletonData : int {
    Twist = 0,
    Unscrew2 = 1,
    Unscrew_Down = 2,
    Unscrew_Left = 3,
    Unscrew_Right = 4,
    Unscrew_Up = 5,
};
ENGINE_ENUM_NAMES(Bolts_SkeletonData, Twist, Unscrew2, Unscrew_Down, Unscrew_Left, Unscrew_Right, Unscrew_Up)

}  // namespace SpineCustom::Enum
