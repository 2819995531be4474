#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// Which of its editor positions SetPositionEntityComponent puts the car at.
enum class SelectTypePosition : int {
    Left = 0,
    Right = 1,
    Bottom = 2,
    Top = 3,
    Center = 4,
};
ENGINE_ENUM_NAMES(SelectTypePosition, Left, Right, Bottom, Top, Center)

}  // namespace game
