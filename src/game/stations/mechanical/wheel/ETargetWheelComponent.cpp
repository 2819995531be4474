/*
 * Prepares, blinks and hides the outline that marks where the new wheel goes. SetBeginFade dresses
 * it with the wheel's own hole pictures and fades it while it is switched off, then SetFade
 * switches it on and starts the endless blink. Both keep their tweens in the same _sequence slots,
 * one for each renderer index, which is how Clear reaches them.
 */
#include "game/stations/mechanical/wheel/ETargetWheelComponent.h"

#include "engine/Tween/Tween.h"
#include "game/stations/mechanical/wheel/EBoltHoleComponent.h"

namespace game {

namespace {

void SetAlpha(engine::SpriteRenderer& renderer, float alpha) {
    engine::Color color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

}  // namespace

// Null for an index outside the scene's list as well as for a renderer that is gone, so loops may
// run to kRenderers even when the scene lists fewer.
engine::SpriteRenderer* ETargetWheelComponent::Renderer(int index) const {
    return index >= 0 && index < static_cast<int>(_renderer.size()) ? _renderer[static_cast<size_t>(index)].Get()
                                                                    : nullptr;
}

float ETargetWheelComponent::Radius() const {
    engine::CircleCollider2D* collider = _collider.Get();
    return collider ? collider->Radius() : 0;
}

void ETargetWheelComponent::SetCollider(bool enable) {
    if (engine::CircleCollider2D* collider = _collider.Get()) collider->SetEnabled(enable);
    for (const auto& ref : _renderer) {
        if (engine::SpriteRenderer* renderer = ref.Get()) renderer->SetEnabled(enable);
    }
}

void ETargetWheelComponent::SetBeginFade(float time, float fade, const std::vector<EBoltHoleComponent*>& list) {
    GetTransform().SetLocalPosition(_startPos);
    for (size_t i = 0; i < list.size(); ++i) {
        int k = static_cast<int>(i);
        if (!list[i]) continue;
        // Hole 0 takes renderers 1 and 2, and hole 3 takes 7 and 8, the last of the nine. A null
        // entry still uses up its pair, so later holes keep their places.
        if (engine::SpriteRenderer* nut = Renderer(2 * k + 1)) nut->SetSprite(list[i]->SpriteNutBolt());
        if (engine::SpriteRenderer* hole = Renderer(2 * k + 2)) hole->SetSprite(list[i]->SpriteHole());
    }
    SetCollider(false);
    for (int i = 0; i < kRenderers; ++i) {
        engine::SpriteRenderer* renderer = Renderer(i);
        if (!renderer) continue;
        _sequence[static_cast<size_t>(i)] =
            engine::Sequence::Create(*this).Append(engine::Tween::Fade(*this, *renderer, fade, time));
    }
}

void ETargetWheelComponent::SetFade(float time, float fadeStart, float fadeEnd) {
    SetCollider(true);
    for (int i = 0; i < kRenderers; ++i) {
        engine::Sequence& blink = _sequence[static_cast<size_t>(i)];
        // The fade from SetBeginFade may still be running in this slot and would fight the blink
        // over the alpha.
        blink.Kill();
        engine::SpriteRenderer* renderer = Renderer(i);
        if (!renderer) continue;
        SetAlpha(*renderer, fadeEnd);
        blink = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Fade(*this, *renderer, fadeStart, time))
                    .Append(engine::Tween::Fade(*this, *renderer, fadeEnd, time))
                    .SetEase(engine::Ease::InSine)
                    .SetLoops(-1);
        // One hook is enough, because SetCollider switches the collider and the whole renderer
        // list.
        if (i == 0) blink.OnKill([this] { SetCollider(false); });
    }
}

void ETargetWheelComponent::Clear() {
    SetCollider(false);
    for (engine::Sequence& blink : _sequence) blink.Kill();
}

}  // namespace game
