/*
 * Numbers the skin names of one car skeleton and registers their spellings, so that code can pick
 * a skin by value and still obtain the text its composed name is built from.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin names of the skeleton "Car_1": its composed skins are named category + "/" + name.
enum class Car_1_SkeletonDataSkinName : int {
    Blue = 0,
    Green = 1,
    NoColor = 2,
    Pink = 3,
    Red = 4,
    Yellow = 5,
    Corrosy_Car_1 = 6,
    Corrosy_Car_2 = 7,
    Corrosy_Car_3 = 8,
    Corrosy_Car_4 = 9,
    Corrosy_Car_5 = 10,
    Dirt_Car_1 = 11,
    Dirt_Car_2 = 12,
    Dirt_Car_3 = 13,
    Dirt_Car_4 = 14,
    Dirt_Car_5 = 15,
    King = 16,
    Koshey = 17,
    Princess = 18,
    Yaga = 19,
    Zmey = 20,
    Dirt_Car_1_W = 21,
    Dirt_Car_2_W = 22,
    Dirt_Car_3_W = 23,
    Dirt_Car_4_W = 24,
    Dirt_Car_5_W = 25,
};
// Repeats all 26 members, values 0 to 25, in the order of the enumeration. A member added, renamed
// or removed above needs the same change here, or the two lists part.
ENGINE_ENUM_NAMES(Car_1_SkeletonDataSkinName, Blue, Green, NoColor, Pink, Red, Yellow, Corrosy_Car_1, Corrosy_Car_2,
                  Corrosy_Car_3, Corrosy_Car_4, Corrosy_Car_5, Dirt_Car_1, Dirt_Car_2, Dirt_Car_3, Dirt_Car_4,
                  Dirt_Car_5, King, Koshey, Princess, Yaga, Zmey, Dirt_Car_1_W, Dirt_Car_2_W, Dirt_Car_3_W,
                  Dirt_Car_4_W, Dirt_Car_5_W)

}  // namespace SpineCustom::Enum
