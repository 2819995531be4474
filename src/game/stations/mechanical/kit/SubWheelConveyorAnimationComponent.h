#pragma once

#include "game/stations/mechanical/kit/ConveyorBelt.h"

namespace game {

// The wheel station's belt.
class SubWheelConveyorAnimationComponent final : public ConveyorBelt {};

}  // namespace game
