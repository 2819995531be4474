/*
 * Switches a rust stain between rusty and cleaned, with the colour and alpha recorded by TakeLook
 * as the look that a stain made rusty again goes back to.
 */
#include "game/stations/bodywork/derust/SubRustPointComponent.h"

#include "engine/Tween/Tween.h"

namespace game {

namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

void SubRustPointComponent::TakeLook() {
    if (engine::SpriteRenderer* sprite = SpriteRenderer.Get()) {
        _color = sprite->GetColor();
        _alpha = _color.a;
    }
}

void SubRustPointComponent::SetActiveState(bool active) {
    IsUsed = !active;
    engine::SpriteRenderer* sprite = SpriteRenderer.Get();
    if (active) {
        // A fade still running would go on lowering the alpha after the colour is put back, so it
        // ends first.
        _fade.Kill();
        if (!sprite) return;
        engine::Color restored = _color;
        restored.a = _alpha;
        sprite->SetColor(restored);
        return;
    }
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
    if (sprite) _fade = engine::Tween::Fade(*this, *sprite, 0, kFadeTime);
}

}  // namespace game
