#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The wheel-inflation tutorial's stages, in the order the station starts them; also the index into the tutorial's
// per-stage records.
enum class InflantingWheelTutor : int {
    Hose = 0,
    Pump = 1,
};
ENGINE_ENUM_NAMES(InflantingWheelTutor, Hose, Pump)

}  // namespace game
