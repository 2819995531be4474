#pragma once

#include "game/stations/mechanical/kit/ConveyorBelt.h"

namespace game {

// The engine station's belt, under the gears and the bottles.
class SubEngineConveyorAnimationComponent final : public ConveyorBelt {};

}  // namespace game
