#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The colour of a bolt hole and of the bolt that fits it; also the index into the new wheel's colour sprites.
enum class BoltHoleType : int {
    Green = 0,
    Blue = 1,
    Pink = 2,
    Yellow = 3,
};
ENGINE_ENUM_NAMES(BoltHoleType, Green, Blue, Pink, Yellow)

}  // namespace game
