#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The moves of the corrosion station's lift; LoadWindow only shows the loading screen.
enum class DerustElevatorMoveType : int {
    Up = 0,
    Down = 1,
    DownUp = 2,
    LoadWindow = 3,
};
ENGINE_ENUM_NAMES(DerustElevatorMoveType, Up, Down, DownUp, LoadWindow)

}  // namespace game
