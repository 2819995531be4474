#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The wash kind a microbe slot serves; also the index of its list in the car's slot records.
enum class MicrobeType : int {
    Wash = 0,
    WindShield = 1,
};
ENGINE_ENUM_NAMES(MicrobeType, Wash, WindShield)

}  // namespace game
