/*
 * Numbers the five drivers; the one chosen decides the car's driver skin and body kit.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class EntityCharacterType : int {
    King = 0,
    Koshey = 1,
    Princess = 2,
    Yaga = 3,
    Zmey = 4,
};
ENGINE_ENUM_NAMES(EntityCharacterType, King, Koshey, Princess, Yaga, Zmey)

}  // namespace game
