/*
 * Sets a point's size and picture before activating it, so its previous look isn't shown, and
 * starts the fade once the point is active.
 */
#include "game/stations/cleaning/EarlierStageLook.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Random.h"
#include "game/stations/cleaning/EFoamPointComponent.h"

namespace game {

void ShowEarlierStageLook(EFoamPointComponent& point, const engine::Sprite* sprite, FoamType look, engine::Vec2 scale) {
    point.SetVisuals(engine::Random::Range(scale.x, scale.y), sprite, false);
    point.GetGameObject().SetActive(true);
    point.ColorFade(look, false);
}

}  // namespace game
