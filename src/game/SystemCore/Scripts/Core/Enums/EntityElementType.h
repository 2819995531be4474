/*
 * Numbers three kinds of element, whose names are spelled in lower case throughout.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class EntityElementType : int {
    corpys = 0,
    light = 1,
    wheel = 2,
};
ENGINE_ENUM_NAMES(EntityElementType, corpys, light, wheel)

}  // namespace game
