#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The kind of spray a tool's spray collider carries; also the index of a stage point's completion flag for it.
enum class PistolType : int {
    FoamPistol = 0,
    WaterBrush = 1,
    WaterPistol = 2,
};
ENGINE_ENUM_NAMES(PistolType, FoamPistol, WaterBrush, WaterPistol)

}  // namespace game
