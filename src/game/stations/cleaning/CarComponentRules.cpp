/*
 * Tests each collider GetComponents returns, so a solid collider listed first does not hide a
 * trigger.
 */
#include "game/stations/cleaning/CarComponentRules.h"

#include "engine/Physics/Collider2D.h"

namespace game {

bool HasTrigger(const engine::GameObject& object) {
    for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
        if (collider->IsTrigger()) return true;
    }
    return false;
}

}  // namespace game
