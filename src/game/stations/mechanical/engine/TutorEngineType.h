#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The engine idle tutorial's stages, one per working step of the engine station, and the index into its per-stage
// records.
enum class TutorEngineType : int {
    AirGun = 0,
    BrokenGears = 1,
    NewGears = 2,
    Bottle = 3,
};
ENGINE_ENUM_NAMES(TutorEngineType, AirGun, BrokenGears, NewGears, Bottle)

}  // namespace game
