#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The cat pump's two variants; each has its own set of cat animations.
enum class PumpType : int {
    Head = 0,
    Frog = 1,
};
ENGINE_ENUM_NAMES(PumpType, Head, Frog)

}  // namespace game
