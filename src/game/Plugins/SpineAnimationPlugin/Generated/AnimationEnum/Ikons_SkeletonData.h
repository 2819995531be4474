/*
 * Gives the icon skeleton's animations typed names, in five vehicle groups of four.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "Ikons", in the skeleton data's order.
enum class Ikons_SkeletonData : int {
    // Each group runs End1, End2, Idle, Start, so a value is 4 times the group's position plus the
    // phase: Truck is group 3 and Idle phase 2, giving 14.
    Car_End1 = 0,
    Car_End2 = 1,
    Car_Idle = 2,
    Car_Start = 3,
    MonsterTruk_End1 = 4,
    MonsterTruk_End2 = 5,
    MonsterTruk_Idle = 6,
    MonsterTruk_Start = 7,
    SportCar_End1 = 8,
    SportCar_End2 = 9,
    SportCar_Idle = 10,
    SportCar_Start = 11,
    Truck_End1 = 12,
    Truck_End2 = 13,
    Truck_Idle = 14,
    Truck_Start = 15,
    Van_End1 = 16,
    Van_End2 = 17,
    Van_Idle = 18,
    Van_Start = 19,
};
ENGINE_ENUM_NAMES(Ikons_SkeletonData, Car_End1, Car_End2, Car_Idle, Car_Start, MonsterTruk_End1, MonsterTruk_End2,
                  MonsterTruk_Idle, MonsterTruk_Start, SportCar_End1, SportCar_End2, SportCar_Idle, SportCar_Start,
                  Truck_End1, Truck_End2, Truck_Idle, Truck_Start, Van_End1, Van_End2, Van_Idle, Van_Start)

}  // namespace SpineCustom::Enum
