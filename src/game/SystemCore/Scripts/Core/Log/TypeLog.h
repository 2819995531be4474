/*
 * Kinds of log line; a new one also belongs in the ENGINE_ENUM_NAMES list.
 */
#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

enum class TypeLog : int {
    Error = 0,
    Success = 1,
    Warn = 2,
    Default = 3,
    CustomLog_1 = 40,
};
ENGINE_ENUM_NAMES(TypeLog, Error, Success, Warn, Default, CustomLog_1)

}  // namespace game
