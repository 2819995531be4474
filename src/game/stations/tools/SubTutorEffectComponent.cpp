/*
 * Plays and stops one particle system out of a list, with _index linking SetEffect to a later
 * EndEffect.
 */
#include "game/stations/tools/SubTutorEffectComponent.h"

namespace game {

void SubTutorEffectComponent::SetEffect(int index) {
    // Call EndEffect before choosing another index, since it reaches only the effect stored here.
    _index = index;
    if (!IsUsed) return;
    if (engine::ParticleSystem* effect = Effect()) effect->Play();
}

void SubTutorEffectComponent::EndEffect() {
    if (!IsUsed) return;
    if (engine::ParticleSystem* effect = Effect()) effect->Stop();
}

void SubTutorEffectComponent::Clear() {
    EndEffect();
}

engine::ParticleSystem* SubTutorEffectComponent::Effect() const {
    // With three effects, indexes 0 to 2 pass, while -1 and 3 give nullptr, which the callers
    // skip.
    if (_index < 0 || _index >= static_cast<int>(_effects.size())) return nullptr;
    return _effects[_index].Get();
}

}  // namespace game
