/*
 * Follows the foam points under the brush through trigger events and raises one callback for each
 * change, so listeners hear onComplete again with every further point.
 */
#include "game/stations/tools/BrushBubbleCollider.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "game/stations/cleaning/EFoamPointComponent.h"

namespace game {

void BrushBubbleCollider::SetEffect(int value) {
    // A stray exit at count 0 asks for -1 and still stores 0.
    _effect = std::max(0, value);
    if (value > 0) {
        onComplete.Invoke();
        return;
    }
    engine::Collider2D* col = _col.Get();
    // A missing collider counts as not held and raises onUp.
    if (col && col->Enabled()) {
        onDown.Invoke();
    } else {
        onUp.Invoke();
    }
}

bool BrushBubbleCollider::IsStagePoint(const engine::Collider2D* other) {
    return other && other->GetGameObject().GetComponent<EFoamPointComponent>();
}

void BrushBubbleCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsStagePoint(other)) SetEffect(_effect + 1);
}

void BrushBubbleCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsStagePoint(other)) SetEffect(_effect - 1);
}

}  // namespace game
