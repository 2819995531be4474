/*
 * Drives the particle rate from two sources. The collider's callbacks set it directly, while the
 * handle's press and release go through EffectClose, which calls the collider's SetEffect after a
 * short delay. SetBrushEffect must come first, since it finds the handle and wires both sources;
 * Clear undoes the wiring.
 */
#include "game/stations/tools/SubBrushEffectComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"

namespace game {

namespace {

constexpr float kRestRate = 10;
constexpr float kHeldRate = 25;
constexpr float kFoamRate = 75;
constexpr float kSettle = 0.05f;

// Runs a handler through the weak reference and does nothing once the part is gone.
void Call(const engine::WeakRef<SubBrushEffectComponent>& part, void (SubBrushEffectComponent::*handler)()) {
    if (SubBrushEffectComponent* p = part.Get()) (p->*handler)();
}

}  // namespace

void SubBrushEffectComponent::SetBrushEffect() {
    SubModuleProvider* provider = _subProvider.Get();
    SubBrushDragComponent* handle = provider ? provider->GetSubModuleComponent<SubBrushDragComponent>() : nullptr;
    if (!IsUsed || !handle) return;
    _dragComponent = handle;
    SetRate(kRestRate);
    if (engine::ParticleSystem* effect = _effect.Get()) effect->Play();
    if (BrushBubbleCollider* collider = _brushCollider.Get()) {
        // The collider keeps these callbacks in its own fields, so they hold a weak reference
        // instead of a raw this that could dangle.
        engine::WeakRef<SubBrushEffectComponent> self(this);
        collider->onComplete = [self] { Call(self, &SubBrushEffectComponent::EffectComplete); };
        collider->onDown = [self] { Call(self, &SubBrushEffectComponent::EffectStart); };
        collider->onUp = [self] { Call(self, &SubBrushEffectComponent::EffectEnd); };
    }
    handle->OnDragDown.Add(this, &SubBrushEffectComponent::EffectClose);
    handle->OnDragUp.Add(this, &SubBrushEffectComponent::EffectClose);
}

void SubBrushEffectComponent::EffectComplete() {
    SetRate(kFoamRate);
}

void SubBrushEffectComponent::EffectStart() {
    SetRate(kHeldRate);
}

void SubBrushEffectComponent::EffectEnd() {
    SetRate(kRestRate);
}

void SubBrushEffectComponent::EffectClose() {
    if (!IsUsed) return;
    // One settle is pending at a time: a press at 0 s and a release at 0.03 s give a single
    // SetEffect call at 0.08 s.
    _sequence.Kill();
    _sequence = engine::Tween::DelayedCall(*this, kSettle, [this] {
        if (BrushBubbleCollider* collider = _brushCollider.Get()) collider->SetEffect(0);
    });
}

void SubBrushEffectComponent::Clear() {
    if (!IsUsed) return;
    // Stopped before the rate goes to 0, so a pending settle cannot change it again afterwards.
    _sequence.Kill();
    if (engine::ParticleSystem* effect = _effect.Get()) effect->Stop();
    SetRate(0);
    if (BrushBubbleCollider* collider = _brushCollider.Get()) {
        collider->onComplete = nullptr;
        collider->onDown = nullptr;
        collider->onUp = nullptr;
    }
    if (SubBrushDragComponent* handle = _dragComponent.Get()) {
        handle->OnDragDown.Remove(this, &SubBrushEffectComponent::EffectClose);
        handle->OnDragUp.Remove(this, &SubBrushEffectComponent::EffectClose);
    }
}

void SubBrushEffectComponent::SetRate(float rate) {
    if (engine::ParticleSystem* effect = _effect.Get()) effect->SetRateOverTimeMultiplier(rate);
}

}  // namespace game
