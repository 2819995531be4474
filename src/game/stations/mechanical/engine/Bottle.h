#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The fluid of a bottle and of the engine filler it goes into; the car lists its fillers in this order.
enum class Bottle : int {
    WashBottle = 0,
    OilBottle = 1,
    AntifreezeBottle = 2,
};
ENGINE_ENUM_NAMES(Bottle, WashBottle, OilBottle, AntifreezeBottle)

}  // namespace game
