#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "Wheel", in the skeleton data's order.
enum class Wheel_SkeletonData : int {
    Wheel_0_0 = 0,
    Wheel_0_1 = 1,
    Wheel_2_0 = 2,
    Wheel_2_1 = 3,
    Wheel_3_0 = 4,
    Wheel_3_1 = 5,
    Wheel_4_0 = 6,
    Wheel_4_1 = 7,
    Wheel_5_0 = 8,
    Wheel_5_1 = 9,
};
ENGINE_ENUM_NAMES(Wheel_SkeletonData, Wheel_0_0, Wheel_0_1, Wheel_2_0, Wheel_2_1, Wheel_3_0, Wheel_3_1, Wheel_4_0,
                  Wheel_4_1, Wheel_5_0, Wheel_5_1)

}  // namespace SpineCustom::Enum
