#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityItemType.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace game {

// One car part in a view: the stations that repair it, its object and renderer, and its intact look. A part whose
// broken look is a particle effect keeps its sprite and shows the effect's object while broken.
struct EChangeDefaultItem {
    std::vector<ModuleType> TypeSelectModule;
    EntityItemType ItemType = EntityItemType::Corpys;
    engine::WeakRef<engine::GameObject> ItemObject;
    engine::WeakRef<engine::SpriteRenderer> ItemSprite;
    // Set by the generation; owned by the sprite catalog.
    const engine::Sprite* DefaultSprite = nullptr;
    bool IsUsedParticle = false;
    engine::WeakRef<engine::ParticleSystem> ParticleEffects;
};

}  // namespace game
