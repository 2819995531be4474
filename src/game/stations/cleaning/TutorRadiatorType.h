#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The radiator wash's stages as its idle tutor knows them.
enum class TutorRadiatorType : int {
    AirGun = 0,
    Bubble = 1,
    Water = 2,
};
ENGINE_ENUM_NAMES(TutorRadiatorType, AirGun, Bubble, Water)

}  // namespace game
