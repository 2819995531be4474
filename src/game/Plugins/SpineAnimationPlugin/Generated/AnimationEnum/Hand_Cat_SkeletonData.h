#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "Hand_Cat", in the skeleton data's order.
enum class Hand_Cat_SkeletonData : int {
    Click_1 = 0,
    Click_2 = 1,
    Idle = 2,
    OneClick = 3,
};
ENGINE_ENUM_NAMES(Hand_Cat_SkeletonData, Click_1, Click_2, Idle, OneClick)

}  // namespace SpineCustom::Enum
