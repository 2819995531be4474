#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

// One stage's ghost tool. Ghosts are never switched off: they stay active and out of sight at OrderItemMin
// (under the real tool, behind the car), and come forward while their stage's hint shows, renderer i at
// OrderItemMax + i and the hose line just behind them at OrderItemMax - 1.
struct TutorItemInfo {
    std::vector<engine::WeakRef<engine::SpriteRenderer>> ItemRenders;
    // The ghost's hose; may be empty.
    engine::WeakRef<engine::LineRenderer> LineRenderer;
    int OrderItemMax = 23;
    int OrderItemMin = -5;

    // Every renderer and the line at OrderItemMin.
    void Lower() const;
    // Renderer i at OrderItemMax + i, the line at OrderItemMax - 1.
    void Raise() const;
};

}  // namespace game
