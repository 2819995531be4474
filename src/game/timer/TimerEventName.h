#pragma once

#include "engine/Core/EnumNames.h"

namespace Tolmar::Timer {

// The broadcaster's timer events; each is broadcast and listened to under its name.
enum class TimerEventName : int {
    parentControl = 0,
    timerWindowOnOff = 1,
    hideBlock = 2,
    showBlock = 3,
    analyticEvent = 4,
    timerWindowClose = 5,
};
ENGINE_ENUM_NAMES(TimerEventName, parentControl, timerWindowOnOff, hideBlock, showBlock, analyticEvent,
                  timerWindowClose)

}  // namespace Tolmar::Timer
