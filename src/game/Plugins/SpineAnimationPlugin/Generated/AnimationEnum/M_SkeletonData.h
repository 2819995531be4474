#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "M", in the skeleton data's order.
enum class M_SkeletonData : int {
    Die = 0,
    Fear_Blue = 1,
    Fear_Green = 2,
    Fear_Purple = 3,
    Fear_Yellow = 4,
    Idle = 5,
    Idle_Mask = 6,
    Start = 7,
    Start2 = 8,
};
ENGINE_ENUM_NAMES(M_SkeletonData, Die, Fear_Blue, Fear_Green, Fear_Purple, Fear_Yellow, Idle, Idle_Mask, Start, Start2)

}  // namespace SpineCustom::Enum
