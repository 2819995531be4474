#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The point sets of a car that the stage point generator fills.
enum class CarStagePointTypes : int {
    None = 0,
    Dirt = 1,
    Rust = 2,
    Foam = 3,
    WindShield = 4,
    WindShieldDirt = 5,
    Radiator = 6,
    RadiatorDirt = 7,
};
ENGINE_ENUM_NAMES(CarStagePointTypes, None, Dirt, Rust, Foam, WindShield, WindShieldDirt, Radiator, RadiatorDirt)

}  // namespace game
