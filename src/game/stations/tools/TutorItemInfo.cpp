/*
 * Moves a ghost tool's sprites and hose line between its back and front sorting orders, skipping
 * references that are gone.
 */
#include "game/stations/tools/TutorItemInfo.h"

namespace game {

void TutorItemInfo::Lower() const {
    for (const auto& ref : ItemRenders) {
        if (engine::SpriteRenderer* render = ref.Get()) render->SetSortingOrder(OrderItemMin);
    }
    if (engine::LineRenderer* line = LineRenderer.Get()) line->SetSortingOrder(OrderItemMin);
}

void TutorItemInfo::Raise() const {
    int order = OrderItemMax;
    for (const auto& ref : ItemRenders) {
        if (engine::SpriteRenderer* render = ref.Get()) render->SetSortingOrder(order);
        // Counts missing renderers too, so each keeps its slot: from 23, the third gets 25 even if
        // the second is gone.
        ++order;
    }
    if (engine::LineRenderer* line = LineRenderer.Get()) line->SetSortingOrder(OrderItemMax - 1);
}

}  // namespace game
