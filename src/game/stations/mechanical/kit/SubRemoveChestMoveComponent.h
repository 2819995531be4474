#pragma once

#include "game/stations/mechanical/kit/ChestSlideFor.h"
#include "game/stations/mechanical/kit/SubRemoveChestOpenComponent.h"

namespace game {

// The wheel station's scrap chest slide; its chest carries SubRemoveChestOpenComponent.
class SubRemoveChestMoveComponent final : public ChestSlideFor<SubRemoveChestOpenComponent> {};

}  // namespace game
