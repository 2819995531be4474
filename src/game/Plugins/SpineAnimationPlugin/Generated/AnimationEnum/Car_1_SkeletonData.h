/*
 * Gives the car skeleton's animations typed names, so that tables such as the car's event provider
 * can refer to them without strings.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "Car_1", in the skeleton data's order.
enum class Car_1_SkeletonData : int {
    Goes = 0,
    Goes_Back = 1,
    Goes_Garage = 2,
    Goes_Garage_Wheel_1 = 3,
    Goes_Garage_Wheel_2 = 4,
    // Case is part of the name: idle here, but Idle_Happy in the next entry.
    idle = 5,
    Idle_Happy = 6,
    Idle_Happy_Talk = 7,
    Idle_Obves = 8,
    Idle_Sad = 9,
    Idle_Sad_Talk = 10,
    idle_Wheel_1 = 11,
    idle_Wheel_1_Talk = 12,
    idle_Wheel_2 = 13,
    idle_Wheel_2_Talk = 14,
    Start = 15,
    Start_Goes_Back_Car_2 = 16,
    Wheel_0 = 17,
    Wheel_1 = 18,
    Wheel_2 = 19,
};
// This list repeats the enumerators in the same order, so an added or renamed animation has to be
// changed in both places.
ENGINE_ENUM_NAMES(Car_1_SkeletonData, Goes, Goes_Back, Goes_Garage, Goes_Garage_Wheel_1, Goes_Garage_Wheel_2, idle,
                  Idle_Happy, Idle_Happy_Talk, Idle_Obves, Idle_Sad, Idle_Sad_Talk, idle_Wheel_1, idle_Wheel_1_Talk,
                  idle_Wheel_2, idle_Wheel_2_Talk, Start, Start_Goes_Back_Car_2, Wheel_0, Wheel_1, Wheel_2)

}  // namespace SpineCustom::Enum
