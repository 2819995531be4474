#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "imported", in the skeleton data's order.
enum class imported_SkeletonData : int {
    animation = 0,
};
ENGINE_ENUM_NAMES(imported_SkeletonData, animation)

}  // namespace SpineCustom::Enum
