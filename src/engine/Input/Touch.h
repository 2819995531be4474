#pragma once

#include "engine/Core/EnumNames.h"
#include "engine/Core/Vec.h"

namespace engine {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3 };
ENGINE_ENUM_NAMES(TouchPhase, Began, Moved, Stationary, Ended)

// One pointer as of this frame: the mouse's left button or a finger. Screen pixels, origin bottom left, y up.
struct Touch {
    int Id = 0;
    Vec2 Position;
    Vec2 Delta;  // since the last frame; zero in the frame it began
    TouchPhase Phase = TouchPhase::Began;
};

}  // namespace engine
