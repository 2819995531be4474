/*
 * Numbers the changed looks a car part can be switched to, starting at 0.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class EntityChangeItemType : int {
    Rust = 0,
    Dirt = 1,
    Broken = 2,
    DeRust = 3,
};
ENGINE_ENUM_NAMES(EntityChangeItemType, Rust, Dirt, Broken, DeRust)

}  // namespace game
