#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The look of a stage point: clear, foam or a soap stain.
enum class FoamType : int {
    None = 0,
    Bubble = 1,
    Brush = 2,
};
ENGINE_ENUM_NAMES(FoamType, None, Bubble, Brush)

}  // namespace game
