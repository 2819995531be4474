#pragma once

#include "game/stations/mechanical/kit/EngineConveyorSlide.h"

namespace game {

// The fluids task's conveyor, which brings the bottles.
class SubOilConveyorMoveComponent final : public EngineConveyorSlide {};

}  // namespace game
