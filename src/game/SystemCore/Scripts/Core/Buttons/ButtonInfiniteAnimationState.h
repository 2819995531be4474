/*
 * Names the endless button animations, with disable meaning that none runs.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class ButtonInfiniteAnimationState : int {
    disable = 0,
    rescaling = 1,
};
ENGINE_ENUM_NAMES(ButtonInfiniteAnimationState, disable, rescaling)

}  // namespace game
