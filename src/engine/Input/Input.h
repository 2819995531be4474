#pragma once

#include <string_view>
#include <vector>

#include "engine/Input/Key.h"
#include "engine/Input/Touch.h"

namespace engine {

// The running engine's input as of this frame, for game code. Everything reflects the state applied at the start
// of the frame; see InputSystem for how the front end feeds it.
struct Input {
    // Existing pointers in press order; valid until the next frame.
    static const std::vector<Touch>& Touches();
    static std::vector<Touch> TouchesBeganThisFrame();
    // The pointer is down and not released this frame.
    static bool PointerHeld(int id);
    static bool GetKey(Key key);
    // "Horizontal" and "Vertical" from the arrows or WASD (-1, 0 or 1, unsmoothed); "Mouse X" and "Mouse Y", the
    // primary pointer's screen delta this frame x 0.1. An unknown name reads 0 and logs one warning.
    static float GetAxisRaw(std::string_view axis);
    // Any key or pointer is held; a finger held still counts.
    static bool AnyKey();
    // Off: only the first pointer pressed while none is held exists; the others are ignored for their whole life.
    static void SetMultiTouch(bool enabled);
    static bool MultiTouch();
};

}  // namespace engine
