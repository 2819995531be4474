/*
 * Holds the shared reset of a three-ring effect, which returns the rings to a hidden rest state
 * between runs.
 */
#include "game/visit/Scanning/ScanningRingsComponent.h"

#include "engine/Core/GameObject.h"

namespace game {

std::array<engine::SpriteRenderer*, 3> ScanningRingsComponent::Rings() const {
    return {_animationObjectOne.Get(), _animationObjectTwo.Get(), _animationObjectThree.Get()};
}

void ScanningRingsComponent::ClearRings(float alpha) {
    // The runs are cut before the rings are reset, so that no running tween overwrites the rest
    // values.
    for (const engine::Sequence& run : _rings) run.Kill();
    for (engine::SpriteRenderer* ring : Rings()) {
        if (ring) EnabledAnimationElement(*ring, alpha);
    }
}

void ScanningRingsComponent::EnabledAnimationElement(engine::SpriteRenderer& ring, float alpha) {
    ring.GetGameObject().SetActive(false);
    ring.GetTransform().SetLocalScale(_startScale);
    ring.SetColor(ring.GetColor().WithAlpha(alpha));
}

}  // namespace game
