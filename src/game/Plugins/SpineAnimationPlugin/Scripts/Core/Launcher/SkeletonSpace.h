#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// Where a skeleton is drawn: in the 2D world (SkeletonAnimation) or as a UI element inside a canvas
// (SkeletonGraphic).
enum class SkeletonSpace : int {
    World = 0,
    Ui = 1,
};
ENGINE_ENUM_NAMES(SkeletonSpace, World, Ui)

}  // namespace game
