#pragma once

#include "engine/Core/EnumNames.h"

namespace Tolmar::Timer {

// The parental timer's clips: the voice lines 0 to 7 and the interface sounds 8 to 10.
enum class TimerClipName : int {
    none = 0,
    toSleep = 1,
    toEat = 2,
    brushTeeth = 3,
    clean = 4,
    walk = 5,
    washUp = 6,
    onlyForParent = 7,
    click = 8,
    swipe = 9,
    changeMode = 10,
};
ENGINE_ENUM_NAMES(TimerClipName, none, toSleep, toEat, brushTeeth, clean, walk, washUp, onlyForParent, click, swipe,
                  changeMode)

}  // namespace Tolmar::Timer
