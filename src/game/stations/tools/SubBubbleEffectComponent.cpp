/*
 * Switches the spray with the handle: SetEffect subscribes EffectStart to the press and EffectEnd
 * to the release. BubbleEnd keeps those subscriptions and locks the handle instead, whereas Clear
 * removes them.
 */
#include "game/stations/tools/SubBubbleEffectComponent.h"

#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"

namespace game {

void SubBubbleEffectComponent::SetEffect() {
    SubModuleProvider* provider = _subProvider.Get();
    SubPistolDragComponent* handle = provider ? provider->GetSubModuleComponent<SubPistolDragComponent>() : nullptr;
    if (!IsUsed || !handle) return;
    _dragComponent = handle;
    handle->OnDragDown.Add(this, &SubBubbleEffectComponent::EffectStart);
    handle->OnDragUp.Add(this, &SubBubbleEffectComponent::EffectEnd);
}

void SubBubbleEffectComponent::BubbleEnd() {
    if (!IsUsed) return;
    if (SubPistolDragComponent* handle = _dragComponent.Get()) {
        handle->IsDraggable = false;
        handle->SetCollider(false);
    }
    // A locked handle raises no OnDragUp at its release, so a spray still in progress has to be
    // stopped here.
    EffectEnd();
}

void SubBubbleEffectComponent::Clear() {
    if (!IsUsed) return;
    // Comes before the handle lookup, so the particles stop even when the handle is gone.
    EffectEnd();
    if (SubPistolDragComponent* handle = _dragComponent.Get()) {
        handle->OnDragDown.Remove(this, &SubBubbleEffectComponent::EffectStart);
        handle->OnDragUp.Remove(this, &SubBubbleEffectComponent::EffectEnd);
    }
}

void SubBubbleEffectComponent::EffectStart() {
    if (engine::ParticleSystem* effect = _effect.Get()) effect->Play();
}

void SubBubbleEffectComponent::EffectEnd() {
    if (engine::ParticleSystem* effect = _effect.Get()) effect->Stop();
}

}  // namespace game
