#pragma once

#include "engine/Core/Component.h"

namespace Tolmar::Timer {

// Shows only the items of its object's snapping scroll list that lie near the list's centre, fading each by its
// distance from there; the canvas has no clipping, so the list's other items would lie over the panel. An item
// fades through its CanvasGroup; items without one always show.
class ScrollListFade : public engine::Component {
public:
    // Scene values
    // Canvas units from the centre at which an item has faded out.
    float FadeDistance = 150;

    void LateUpdate() override;
};

}  // namespace Tolmar::Timer
