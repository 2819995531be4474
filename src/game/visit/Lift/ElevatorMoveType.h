#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The moves of a car lift. FastDownUp is the DownUp move in no time; LoadWindow only shows the curtain.
enum class ElevatorMoveType : int {
    Up = 0,
    Down = 1,
    DownUp = 2,
    LoadWindow = 3,
    FastDownUp = 4,
};
ENGINE_ENUM_NAMES(ElevatorMoveType, Up, Down, DownUp, LoadWindow, FastDownUp)

}  // namespace game
