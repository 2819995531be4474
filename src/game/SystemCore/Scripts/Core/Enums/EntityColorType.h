/*
 * Numbers the five colours from 0 and lists their names for text lookup.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class EntityColorType : int {
    Yellow = 0,
    Blue = 1,
    Green = 2,
    Red = 3,
    Pink = 4,
};
ENGINE_ENUM_NAMES(EntityColorType, Yellow, Blue, Green, Red, Pink)

}  // namespace game
