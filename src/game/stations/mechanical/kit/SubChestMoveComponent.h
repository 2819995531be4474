#pragma once

#include "game/stations/mechanical/kit/ChestSlideFor.h"
#include "game/stations/mechanical/kit/SubChestOpenComponent.h"

namespace game {

// The engine station's gear chest slide; its chest carries SubChestOpenComponent.
class SubChestMoveComponent final : public ChestSlideFor<SubChestOpenComponent> {};

}  // namespace game
