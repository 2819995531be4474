#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The body wash's stages as its idle tutor knows them.
enum class WashModuleComponentType : int {
    Bubble = 0,
    Brush = 1,
    Water = 2,
};
ENGINE_ENUM_NAMES(WashModuleComponentType, Bubble, Brush, Water)

}  // namespace game
