/*
 * Starts particle systems by effect type and runs a masked light sweep on a one-second tween.
 * EffectPlay leads into SparkEffect for the wash. The sweep turns the masks on and OnEnable turns
 * them off, while OnDisable and OnDestroy both end in KillSweep.
 */
#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"

#include "engine/Tween/Tween.h"

namespace game {

void EEffectFinalComponent::EffectPlay(EffectType type) {
    // The enum value is the index, and at() checks it before the first system plays.
    const EffectFinal& record = Effect.at(static_cast<size_t>(type));
    for (const auto& ref : record.Effects) {
        if (engine::ParticleSystem* effect = ref.Get()) effect->Play();
    }
    if (type == EffectType::Wash) SparkEffect(nullptr);
}

void EEffectFinalComponent::SparkEffect(std::function<void()> onComplete) {
    if (engine::GameObject* parent = _parent.Get()) parent->SetActive(true);
    for (const CarMask& carMask : _carMask) {
        engine::SpriteMask* mask = carMask.Mask.Get();
        if (!mask) continue;
        // Taken anew at each sweep so that the mask matches what the renderer shows now; without a
        // renderer the mask keeps the sprite it had.
        if (engine::SpriteRenderer* renderer = carMask.Renderer.Get()) mask->SetSprite(renderer->Sprite());
        mask->SetEnabled(true);
    }
    engine::Transform* light = _light.Get();
    engine::Transform* start = _startLight.Get();
    engine::Transform* end = _endLight.Get();
    if (!light || !start || !end) return;
    // A completed sweep leaves the light at its end, so without this reset the next one would have
    // no distance to cover.
    light->SetLocalPosition(start->LocalPosition());
    _sequence =
        engine::Sequence::Create(*this).Append(engine::Tween::LocalMove(*this, *light, end->LocalPosition(), 1));
    _sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        if (engine::GameObject* parent = _parent.Get()) parent->SetActive(false);
        if (onComplete) onComplete();
    });
}

void EEffectFinalComponent::OnEnable() {
    for (const CarMask& carMask : _carMask) {
        if (engine::SpriteMask* mask = carMask.Mask.Get()) mask->SetEnabled(false);
    }
}

void EEffectFinalComponent::OnDisable() {
    KillSweep();
}

void EEffectFinalComponent::OnDestroy() {
    KillSweep();
}

void EEffectFinalComponent::KillSweep() {
    _sequence.Kill();
    _sequence = engine::Sequence();
}

}  // namespace game
