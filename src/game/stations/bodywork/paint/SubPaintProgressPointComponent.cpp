/*
 * Switches a point's collider, and with it whether the spray's trigger can find the point; a point
 * without a collider is left alone.
 */
#include "game/stations/bodywork/paint/SubPaintProgressPointComponent.h"

namespace game {

void SubPaintProgressPointComponent::SetActiveState(bool active) {
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(active);
}

}  // namespace game
