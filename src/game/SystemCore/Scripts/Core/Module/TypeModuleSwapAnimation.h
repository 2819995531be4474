/*
 * Gives two swap animations fixed numbers and passes their names to ENGINE_ENUM_NAMES.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class TypeModuleSwapAnimation : int {
    MoveScreen = 0,
    LoadingScreen = 1,
};
ENGINE_ENUM_NAMES(TypeModuleSwapAnimation, MoveScreen, LoadingScreen)

}  // namespace game
