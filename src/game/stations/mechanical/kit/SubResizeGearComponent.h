#pragma once

#include "game/stations/mechanical/kit/ItemResize.h"

namespace game {

// The new-gears task's resize of the conveyor gears.
class SubResizeGearComponent final : public ItemResize {};

}  // namespace game
