#pragma once

#include "game/stations/mechanical/kit/GridLineSlide.h"

namespace game {

// The wheel station's row of offered items.
class SubWheelMoveGridLineComponent final : public GridLineSlide {};

}  // namespace game
