#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "Tutorial_Hand_002", in the skeleton data's order.
enum class Tutorial_Hand_002_SkeletonData : int {
    Click2 = 0,
    Click_1 = 1,
    Click_2 = 2,
    Idle = 3,
};
ENGINE_ENUM_NAMES(Tutorial_Hand_002_SkeletonData, Click2, Click_1, Click_2, Idle)

}  // namespace SpineCustom::Enum
