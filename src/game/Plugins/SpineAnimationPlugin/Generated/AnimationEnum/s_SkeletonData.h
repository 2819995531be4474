#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "s", in the skeleton data's order.
enum class s_SkeletonData : int {
    End = 0,
    Idle = 1,
};
ENGINE_ENUM_NAMES(s_SkeletonData, End, Idle)

}  // namespace SpineCustom::Enum
