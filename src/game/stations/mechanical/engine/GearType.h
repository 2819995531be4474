#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The four looks of a gear slot, in the order a slot lists its sprites.
enum class GearType : int {
    Gear = 0,      // the working gear
    Broken = 1,    // the broken gear
    Outline = 2,   // the empty slot
    Conveyor = 3,  // the new gear as the conveyor offers it
};
ENGINE_ENUM_NAMES(GearType, Gear, Broken, Outline, Conveyor)

}  // namespace game
