/*
 * Drives the can's lock, colour patch and spray effect. A change of lock also switches the effect
 * off, so spray from an interrupted drag does not stay on; a missing patch or effect is skipped,
 * and GetColorSprite then gives null.
 */
#include "game/stations/bodywork/paint/SubPaintToolComponent.h"

namespace game {

void SubPaintToolComponent::SetUsedState(bool used) {
    IsUsed = used;
    ShowWorking(false);
}

void SubPaintToolComponent::SetColor(const engine::Sprite* sprite) {
    if (engine::SpriteRenderer* patch = _colorSprite.Get()) patch->SetSprite(sprite);
}

const engine::Sprite* SubPaintToolComponent::GetColorSprite() const {
    engine::SpriteRenderer* patch = _colorSprite.Get();
    return patch ? patch->Sprite() : nullptr;
}

void SubPaintToolComponent::ShowWorking(bool working) {
    if (engine::GameObject* spray = _paintParticles.Get()) spray->SetActive(working);
}

}  // namespace game
