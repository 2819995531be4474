/*
 * Names the three scroller choices, whose values are not contiguous.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class SelectScrollType : int {
    Horizontal = 0,
    Vertical = 1,
    None = 100,
};
ENGINE_ENUM_NAMES(SelectScrollType, Horizontal, Vertical, None)

}  // namespace game
