/*
 * Dims and clears a backdrop sprite with one-second alpha tweens held in _sequence. SetBG raises
 * the sorting order and fades in, EndBg changes only the alpha, and Clear puts the order back, so
 * a full cycle ends with Clear.
 */
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"

#include "engine/Tween/Tween.h"

namespace game {

void SubBGFadeComponent::SetBG() {
    SetAlpha(BgFade ? _fade : 0);
    engine::SpriteRenderer* backdrop = _bgSprite.Get();
    if (!IsUsed || !backdrop) return;
    backdrop->SetSortingOrder(kDimOrder);
    // With BgFade the tween runs from _fade to _fade, 0.7 to 0.7 by default, so nothing visibly
    // changes.
    _sequence = engine::Sequence::Create(*this).Append(engine::Tween::Fade(*this, *backdrop, _fade, 1));
}

void SubBGFadeComponent::EndBg(bool enable, const engine::Ease& ease) {
    engine::SpriteRenderer* backdrop = _bgSprite.Get();
    if (!IsUsed || !enable || !backdrop) {
        SetAlpha(0);
        return;
    }
    _sequence = engine::Sequence::Create(*this).Append(engine::Tween::Fade(*this, *backdrop, 0.0f, 1)).SetEase(ease);
}

void SubBGFadeComponent::Clear() {
    if (!IsUsed) return;
    if (engine::SpriteRenderer* backdrop = _bgSprite.Get()) backdrop->SetSortingOrder(kRestOrder);
    _sequence.Kill();
    SetAlpha(0);
}

void SubBGFadeComponent::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* backdrop = _bgSprite.Get()) backdrop->SetColor(backdrop->GetColor().WithAlpha(alpha));
}

}  // namespace game
