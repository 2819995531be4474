#pragma once

#include "engine/Core/EnumNames.h"

namespace Tolmar::Timer {

// totalBlock blocks the game when the time is up; tempBlock (reminder) blocks it too but offers five more minutes.
enum class TimerMode : int {
    none = 0,
    totalBlock = 1,
    tempBlock = 2,
};
ENGINE_ENUM_NAMES(TimerMode, none, totalBlock, tempBlock)

}  // namespace Tolmar::Timer
