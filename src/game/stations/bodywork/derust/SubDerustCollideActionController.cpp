/*
 * Turns contacts of the grinder's disc into stain reports while the grinder is active; contacts
 * with anything but a rust stain are ignored.
 */
#include "game/stations/bodywork/derust/SubDerustCollideActionController.h"

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider2D.h"

namespace game {

void SubDerustCollideActionController::OnTriggerStay2D(engine::Collider2D* other) {
    if (!Active || !other) return;
    if (auto* stain = other->GetGameObject().GetComponent<SubRustPointComponent>()) OnCollideRustPoint.Invoke(*stain);
}

}  // namespace game
