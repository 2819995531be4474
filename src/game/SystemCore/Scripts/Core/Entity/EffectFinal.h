#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "game/SystemCore/Scripts/Core/Enums/EffectType.h"

namespace game {

// The particle systems of one finish effect.
struct EffectFinal {
    EffectType Type = EffectType::Wash;
    std::vector<engine::WeakRef<engine::ParticleSystem>> Effects;
};

}  // namespace game
