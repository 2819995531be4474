/*
 * Turns physics contact into progress reports: colliders without a progress point are ignored, and
 * a point is reported again while contact lasts, so handlers must cope with repeats.
 */
#include "game/stations/bodywork/paint/SubPaintCollideActionController.h"

#include "engine/Core/GameObject.h"

namespace game {

void SubPaintCollideActionController::OnTriggerStay2D(engine::Collider2D* other) {
    if (!_active || !other) return;
    if (auto* point = other->GetGameObject().GetComponent<SubPaintProgressPointComponent>()) {
        OnCollideProgressPoint.Invoke(*point);
    }
}

}  // namespace game
