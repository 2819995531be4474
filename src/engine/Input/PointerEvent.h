#pragma once

#include "engine/Core/Vec.h"

namespace engine {

enum class PointerButton : int { Left = 0, Right = 1, Middle = 2 };

// One pointer event, for world colliders and UI elements alike. Screen pixels, origin at the bottom left, y up.
// Game code may build one and call a handler directly.
struct PointerEvent {
    int PointerId = 0;
    Vec2 Position;       // where the pointer is now
    Vec2 PressPosition;  // where it went down
    Vec2 Delta;          // movement since the last event of this pointer
    bool Moved = false;  // Delta is not zero
    PointerButton Button = PointerButton::Left;  // touches count as left

    // The pointer's point in the world through the main camera, at `zDistance` in front of it.
    Vec3 WorldPosition(float zDistance = 0) const;
};

using PointerEventData = PointerEvent;

}  // namespace engine
