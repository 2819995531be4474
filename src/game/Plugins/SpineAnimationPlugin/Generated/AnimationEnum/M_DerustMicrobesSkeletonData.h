#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of a sample table that no skeleton uses.
enum class M_DerustMicrobesSkeletonData : int {
    Die = 0,
    Five = 1,
    Four = 2,
    Idle = 3,
    Idle_Mask = 4,
    One = 5,
    Start = 6,
    Start2 = 7,
    Three = 8,
    Two = 9,
    Yellow = 10,
};
ENGINE_ENUM_NAMES(M_DerustMicrobesSkeletonData, Die, Five, Four, Idle, Idle_Mask, One, Start, Start2, Three, Two,
                  Yellow)

}  // namespace SpineCustom::Enum
