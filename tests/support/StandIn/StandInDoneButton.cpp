/*
 * Passes a pointer release on to the station, provided it still exists and is initialized.
 */
#include "support/StandIn/StandInDoneButton.h"

namespace game {

void StandInDoneButton::OnPointerUp(const engine::PointerEvent&) {
    AbstractModuleModel* station = _station.Get();
    if (station && station->IsInitialize) station->CompleteComponents();
}

}  // namespace game
