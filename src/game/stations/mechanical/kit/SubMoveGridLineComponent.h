#pragma once

#include "game/stations/mechanical/kit/GridLineSlide.h"

namespace game {

// The engine station's row of offered gears or bottles.
class SubMoveGridLineComponent final : public GridLineSlide {};

}  // namespace game
