/*
 * Gives the animations of the Microbe skeleton typed names; the similar Microbs skeleton has its
 * own enum.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "Microbe", in the skeleton data's order.
enum class Microbe_SkeletonData : int {
    Die = 0,
    Fear_Blue = 1,
    Fear_Green = 2,
    Fear_Green_2 = 3,
    Fear_Purple = 4,
    Fear_Red = 5,
    Fear_Yellow = 6,
    Idle = 7,
    // This entry shifts the following one: Idle_Mask is 9 here but 8 in Microbs_SkeletonData, so
    // raw numbers cannot be exchanged between the two.
    Idle_Eye_Mask = 8,
    Idle_Mask = 9,
    Pena_End = 10,
    Pena_Idle = 11,
    Pena_Start = 12,
    Start = 13,
    Start2 = 14,
    Start_Mask = 15,
    Start_Pena = 16,
};
ENGINE_ENUM_NAMES(Microbe_SkeletonData, Die, Fear_Blue, Fear_Green, Fear_Green_2, Fear_Purple, Fear_Red, Fear_Yellow,
                  Idle, Idle_Eye_Mask, Idle_Mask, Pena_End, Pena_Idle, Pena_Start, Start, Start2, Start_Mask,
                  Start_Pena)

}  // namespace SpineCustom::Enum
