/*
 * Plays the spray particles while the aiming point is held. SetEffect finds the drag component
 * through the provider, attaches EffectOn and EffectOff to its down and up events and remembers
 * it, so that Clear detaches from that same component.
 */
#include "game/stations/tools/SubWaterEffectComponent.h"

#include "engine/Core/Transform.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"

namespace game {

void SubWaterEffectComponent::SetEffect() {
    SubModuleProvider* provider = _subProvider.Get();
    SubPistolDragComponent* aim = provider ? provider->GetSubModuleComponent<SubPistolDragComponent>() : nullptr;
    if (!IsUsed || !aim) return;
    _dragComponent = aim;
    aim->OnDragDown.Add(this, &SubWaterEffectComponent::EffectOn);
    aim->OnDragUp.Add(this, &SubWaterEffectComponent::EffectOff);
}

void SubWaterEffectComponent::Clear() {
    if (!IsUsed) return;
    // Called directly, because the point may still be held and its release would no longer be
    // heard after the handlers are removed.
    EffectOff();
    if (SubPistolDragComponent* aim = _dragComponent.Get()) {
        aim->OnDragDown.Remove(this, &SubWaterEffectComponent::EffectOn);
        aim->OnDragUp.Remove(this, &SubWaterEffectComponent::EffectOff);
    }
}

void SubWaterEffectComponent::EffectOn() {
    engine::ParticleSystem* effect = _waterEffectFirst.Get();
    if (!effect) return;
    effect->Play();
    effect->GetTransform().SetLocalScale(_sizeParticle);
}

void SubWaterEffectComponent::EffectOff() {
    engine::ParticleSystem* effect = _waterEffectFirst.Get();
    if (!effect) return;
    effect->Stop();
    // Zero scale hides particles that may outlast the stop; EffectOn sets the size again.
    effect->GetTransform().SetLocalScale({0, 0, 0});
}

}  // namespace game
