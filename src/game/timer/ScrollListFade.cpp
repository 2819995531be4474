/*
 * Sets the opacity of a snapping list's items anew in each LateUpdate, from their distance to the
 * scroll position.
 */
#include "game/timer/ScrollListFade.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/SnapScrollList.h"

namespace Tolmar::Timer {

void ScrollListFade::LateUpdate() {
    const engine::SnapScrollList* list = GetGameObject().GetComponent<engine::SnapScrollList>();
    if (!list || FadeDistance <= 0) return;
    float index = 0;
    for (engine::Transform* item : GetTransform().Children()) {
        // The index advances for items without a group too. With Spacing 100, position 150 and
        // FadeDistance 150, item 1 is 50 away and gets alpha 0.67.
        float distance = std::abs(index++ * list->Spacing - list->ScrollPosition());
        if (auto* group = item->GetGameObject().GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(std::max(0.0f, 1 - distance / FadeDistance));
        }
    }
}

}  // namespace Tolmar::Timer
