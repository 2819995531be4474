#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/stations/mechanical/wheel/EBoltTargetModel.h"

namespace game {

// The bolt group of the wheel in the close-up window: the group the wrench step turns between bolts, and its bolts
// in the order they come off (their count is the wrench step's number of bolts).
struct ERemovableWheelModel {
    engine::WeakRef<engine::GameObject> TargetGroup;
    std::vector<EBoltTargetModel> TargetItem;
};

}  // namespace game
