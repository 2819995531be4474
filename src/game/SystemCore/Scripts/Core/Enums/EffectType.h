/*
 * Numbers the six effect kinds from 0 and lists their names for text lookup.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class EffectType : int {
    Wash = 0,
    Wind = 1,
    Radiator = 2,
    Gear = 3,
    Engine = 4,
    Wheel = 5,
};
ENGINE_ENUM_NAMES(EffectType, Wash, Wind, Radiator, Gear, Engine, Wheel)

}  // namespace game
