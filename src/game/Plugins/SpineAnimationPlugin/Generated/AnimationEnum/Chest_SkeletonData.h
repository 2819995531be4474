#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "Chest", in the skeleton data's order.
enum class Chest_SkeletonData : int {
    Open = 0,
    Close = 1,
};
ENGINE_ENUM_NAMES(Chest_SkeletonData, Open, Close)

}  // namespace SpineCustom::Enum
