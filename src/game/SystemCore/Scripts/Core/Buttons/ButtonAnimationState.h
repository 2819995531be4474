/*
 * Names the press animations a button can choose from; the values are explicit and the names are
 * registered for lookup.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class ButtonAnimationState : int {
    disable = 0,
    rescalingDownUp = 1,
    rescalingUpDown = 2,
    scalingUp = 3,
    scalingDown = 4,
};
ENGINE_ENUM_NAMES(ButtonAnimationState, disable, rescalingDownUp, rescalingUpDown, scalingUp, scalingDown)

}  // namespace game
