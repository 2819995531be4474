#pragma once

#include "engine/Core/EnumNames.h"

namespace Tolmar::Timer {

// The colour state of the rest-time indicator; it only ever moves towards red until a start or extension.
enum class IndicatorColor : int {
    green = 0,
    orange = 1,
    red = 2,
};
ENGINE_ENUM_NAMES(IndicatorColor, green, orange, red)

}  // namespace Tolmar::Timer
