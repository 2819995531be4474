#pragma once

#include "engine/Core/EnumNames.h"

namespace Tolmar::Timer {

// What the child is asked to do when the play time is up. endEnum closes the list; no button chooses it.
enum class ActionName : int {
    none = 0,
    toSleep = 1,
    toEat = 2,
    read = 3,
    clean = 4,
    walk = 5,
    washUp = 6,
    endEnum = 7,
};
ENGINE_ENUM_NAMES(ActionName, none, toSleep, toEat, read, clean, walk, washUp, endEnum)

}  // namespace Tolmar::Timer
