/*
 * Numbers the car parts that scanning targets and default views refer to.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class EntityItemType : int {
    Corpys = 0,
    Wheel_left = 1,
    Wheel_right = 2,
    Engine = 3,
    Radiator = 4,
    Window = 5,
    Suitccase = 6,
    Left_light = 7,
    Right_light = 8,
    Window_secondary = 9,
    Bumper_right = 10,
    Bumper_left = 11,
    // The values jump from 11 to 31 here, so they cannot serve as dense array indices.
    MedialWindow = 31,
    LeftBumper = 32,
};
ENGINE_ENUM_NAMES(EntityItemType, Corpys, Wheel_left, Wheel_right, Engine, Radiator, Window, Suitccase, Left_light, Right_light, Window_secondary, Bumper_right, Bumper_left, MedialWindow, LeftBumper)

}  // namespace game
