/*
 * Gives the cat skeleton's animations typed names, which the cat's event provider uses to pair a
 * finished animation with its successor.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Animation names of the skeleton "Cat", in the skeleton data's order.
enum class Cat_SkeletonData : int {
    Dance = 0,
    Five_End = 1,
    Five_End_Dance = 2,
    Five_End_Happy = 3,
    Five_Idle = 4,
    Five_Start = 5,
    Happy = 6,
    Hlopushka = 7,
    idle = 8,
    idle2 = 9,
    Juggling = 10,
    Like_Idle = 11,
    Nasos_1_Activ = 12,
    Nasos_1_End = 13,
    Nasos_1_Idle = 14,
    Nasos_1_Start = 15,
    Nasos_1_Trubka_Idle = 16,
    Nasos_2_Activ = 17,
    Nasos_2_End = 18,
    Nasos_2_Idle = 19,
    Nasos_2_Start = 20,
    Nasos_2_Trubka_Idle = 21,
    Surprised = 22,
    Talk = 23,
    // Alphabetical order stops here: Five_End_Hlopushka is 24 although Five_End_Happy is 3. The
    // values follow the skeleton data, so sorting the list would break the match.
    Five_End_Hlopushka = 24,
    Five_End_Juggling = 25,
    Like_Start = 26,
    Start_Juggling = 27,
};
// An added animation needs an entry here too, at the same place as in the enum.
ENGINE_ENUM_NAMES(Cat_SkeletonData, Dance, Five_End, Five_End_Dance, Five_End_Happy, Five_Idle, Five_Start, Happy,
                  Hlopushka, idle, idle2, Juggling, Like_Idle, Nasos_1_Activ, Nasos_1_End, Nasos_1_Idle, Nasos_1_Start,
                  Nasos_1_Trubka_Idle, Nasos_2_Activ, Nasos_2_End, Nasos_2_Idle, Nasos_2_Start, Nasos_2_Trubka_Idle,
                  Surprised, Talk, Five_End_Hlopushka, Five_End_Juggling, Like_Start, Start_Juggling)

}  // namespace SpineCustom::Enum
