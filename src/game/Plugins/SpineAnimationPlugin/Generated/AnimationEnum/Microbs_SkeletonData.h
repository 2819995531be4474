/*
 * Gives the animations of the Microbs skeleton typed names, several of them with a _Mask twin.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "Microbs", in the skeleton data's order.
enum class Microbs_SkeletonData : int {
    Die = 0,
    Fear_Blue = 1,
    Fear_Green = 2,
    Fear_Green_2 = 3,
    Fear_Purple = 4,
    Fear_Red = 5,
    Fear_Yellow = 6,
    Idle = 7,
    // The numbers match Microbe_SkeletonData up to Idle = 7 and differ from here on: Pena_Start is
    // 11 here and 12 there.
    Idle_Mask = 8,
    Pena_Idle = 9,
    Pena_Idle_Mask = 10,
    Pena_Start = 11,
    Pena_Start_Mask = 12,
    Start = 13,
    Start_Mask = 14,
    Start_Pena = 15,
    Start_Pena_Mask = 16,
};
ENGINE_ENUM_NAMES(Microbs_SkeletonData, Die, Fear_Blue, Fear_Green, Fear_Green_2, Fear_Purple, Fear_Red, Fear_Yellow,
                  Idle, Idle_Mask, Pena_Idle, Pena_Idle_Mask, Pena_Start, Pena_Start_Mask, Start, Start_Mask,
                  Start_Pena, Start_Pena_Mask)

}  // namespace SpineCustom::Enum
