/*
 * Numbers the five car types from 0, with None set far apart at 10000 as the value for no car.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class EntitySelectType : int {
    PassengerCar = 0,
    Minivan = 1,
    MonsterTruck = 2,
    Truck = 3,
    SportCar = 4,
    None = 10000,
};
ENGINE_ENUM_NAMES(EntitySelectType, PassengerCar, Minivan, MonsterTruck, Truck, SportCar, None)

}  // namespace game
