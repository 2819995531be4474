#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The windshield wash's stages as its idle tutor knows them.
enum class WindModuleType : int {
    Bubble = 0,
    Water = 1,
};
ENGINE_ENUM_NAMES(WindModuleType, Bubble, Water)

}  // namespace game
