#pragma once

#include "engine/Core/EnumNames.h"

namespace Tolmar::Timer {

// What opened the parents' captcha, and so what a right answer hands over to.
enum class GameButton : int {
    none = 0,
    timerWindowOnOff = 1,
};
ENGINE_ENUM_NAMES(GameButton, none, timerWindowOnOff)

}  // namespace Tolmar::Timer
