#pragma once

#include "game/stations/mechanical/kit/ItemResize.h"

namespace game {

// The wheel station's resize, for the new wheel and the bolts.
class SubWheelResizeComponent final : public ItemResize {};

}  // namespace game
