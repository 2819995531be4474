#pragma once

#include "engine/Core/EnumNames.h"

namespace Tolmar::Timer {

// How the running rest time was set: by a start (the chosen duration) or by an extension (five minutes).
enum class RestTimeType : int {
    Selected = 0,
    Extendet = 1,
};
ENGINE_ENUM_NAMES(RestTimeType, Selected, Extendet)

}  // namespace Tolmar::Timer
