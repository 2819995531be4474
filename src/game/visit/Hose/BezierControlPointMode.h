#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// How the two control points around a joint of a spline are tied: not at all, on one line, or mirrored.
enum class BezierControlPointMode : int {
    Free = 0,
    Aligned = 1,
    Mirrored = 2,
};
ENGINE_ENUM_NAMES(BezierControlPointMode, Free, Aligned, Mirrored)

}  // namespace game
