/*
 * Water-pistol spray entering the trigger switches on a sprite mask and its particles, then tweens
 * the mask's alpha cutoff down to 0.1 over 0.3 s. Init arms the spot with the cutoff at 1 and has
 * to run before a new wipe; Clear switches mask, particles and collider off, and disabling the
 * component runs it too.
 */
#include "game/stations/cleaning/EClearRadiatorModel.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/stations/cleaning/BubblePistolCollider.h"

namespace game {

namespace {

constexpr float kWipedFade = 0.1f;
constexpr float kWipeTime = 0.3f;

}  // namespace

void EClearRadiatorModel::SetMaskFade(float value) {
    _maskFade = value;
    if (engine::SpriteMask* mask = _mask.Get()) mask->SetAlphaCutoff(value);
}

void EClearRadiatorModel::Init(const engine::Sprite* sprite) {
    if (engine::SpriteMask* mask = _mask.Get()) {
        mask->SetSprite(sprite);
        mask->SetEnabled(false);
    }
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
    SetMaskFade(1);
}

void EClearRadiatorModel::Clear() {
    if (engine::SpriteMask* mask = _mask.Get()) mask->SetEnabled(false);
    if (engine::ParticleSystem* effect = _effect.Get()) effect->Stop();
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
}

void EClearRadiatorModel::OnTriggerEnter2D(engine::Collider2D* other) {
    auto* spray = other ? other->GetGameObject().GetComponent<BubblePistolCollider>() : nullptr;
    if (!spray || spray->Type != PistolType::WaterPistol) return;
    if (engine::SpriteMask* mask = _mask.Get()) mask->SetEnabled(true);
    if (engine::ParticleSystem* effect = _effect.Get()) effect->Play();
    // The tween writes through SetMaskFade so that _maskFade and the mask's cutoff move together.
    // Clear leaves the value where it got to; Init puts it back to 1.
    engine::Tween::Float(
        *this, [this] { return _maskFade; }, [this](float value) { SetMaskFade(value); }, kWipedFade, kWipeTime)
        .SetEase(engine::Ease::Curve(_curve));
}

}  // namespace game
