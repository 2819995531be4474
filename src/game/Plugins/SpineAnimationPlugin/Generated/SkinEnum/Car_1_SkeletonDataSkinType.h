#pragma once

#include "engine/Core/EnumNames.h"

namespace SpineCustom::Enum {

// Skin categories of the skeleton "Car_1": its composed skins are named category + "/" + name.
enum class Car_1_SkeletonDataSkinType : int {
    Car_1 = 0,
    Car_2 = 1,
    Car_3 = 2,
    Car_4 = 3,
    Car_5 = 4,
    Corrosy = 5,
    Dirt = 6,
    User = 7,
    Window = 8,
};
ENGINE_ENUM_NAMES(Car_1_SkeletonDataSkinType, Car_1, Car_2, Car_3, Car_4, Car_5, Corrosy, Dirt, User, Window)

}  // namespace SpineCustom::Enum
