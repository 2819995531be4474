#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"

namespace engine {

// UI hit tests for game code, through the registered UI (none registered: nothing is ever hit).
struct Ui {
    // Whether the primary pointer, or the given one, is over a raycast-target UI element now.
    static bool IsPointerOverUi();
    static bool IsPointerOverUi(int pointerId);
    // Raycast-target elements under a screen point, topmost first, over every active canvas.
    static std::vector<WeakRef<GameObject>> RaycastAll(Vec2 screen);
};

}  // namespace engine
