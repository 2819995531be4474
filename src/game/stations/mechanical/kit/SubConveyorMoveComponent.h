#pragma once

#include "game/stations/mechanical/kit/EngineConveyorSlide.h"

namespace game {

// The new-gears task's conveyor.
class SubConveyorMoveComponent final : public EngineConveyorSlide {};

}  // namespace game
