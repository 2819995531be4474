#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of a sample table that no skeleton uses.
enum class SampleEnum : int {
    Bomb = 0,
    End = 1,
    Idle = 2,
};
ENGINE_ENUM_NAMES(SampleEnum, Bomb, End, Idle)

}  // namespace SpineCustom::Enum
