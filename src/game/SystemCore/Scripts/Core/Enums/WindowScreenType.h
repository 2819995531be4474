/*
 * Numbers the five window screens from 0 and lists their names for text lookup.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class WindowScreenType : int {
    MainWindow = 0,
    GameWindow = 1,
    LoadWindow = 2,
    LoadWindowModule = 3,
    LoadStartWindow = 4,
};
ENGINE_ENUM_NAMES(WindowScreenType, MainWindow, GameWindow, LoadWindow, LoadWindowModule, LoadStartWindow)

}  // namespace game
