#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// What an air-gun target on the radiator is: a leaf or a little insect.
enum class AirGunItemType : int {
    Leauf = 0,
    Insect = 1,
};
ENGINE_ENUM_NAMES(AirGunItemType, Leauf, Insect)

}  // namespace game
