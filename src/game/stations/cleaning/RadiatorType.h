#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The radiator's look, the index into its pictures.
enum class RadiatorType : int {
    Dirt = 0,
    Clear = 1,
};
ENGINE_ENUM_NAMES(RadiatorType, Dirt, Clear)

}  // namespace game
