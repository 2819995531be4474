/*
 * Copies the car's current item sprites and visible particle effects into a station view, pairing
 * the items by index.
 */
#include "game/stations/mechanical/StationView.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeModel.h"

namespace game {

void MirrorCarLook(const EModelChangeComponent& car, ESelectChangeModel& view) {
    const auto& own = car.DefaultElement.DefaultItems;
    auto& mine = view.Model.DefaultItems;
    // The loop stops at the shorter list: with 5 car items and 3 view items, only items 0 to 2 are
    // copied.
    for (size_t i = 0; i < own.size() && i < mine.size(); ++i) {
        if (engine::SpriteRenderer* sprite = own[i].ItemSprite.Get()) {
            if (engine::SpriteRenderer* copy = mine[i].ItemSprite.Get()) copy->SetSprite(sprite->Sprite());
        }
        engine::ParticleSystem* particles = own[i].ParticleEffects.Get();
        engine::ParticleSystem* copy = mine[i].ParticleEffects.Get();
        // Effects are only switched on here; a view effect that is already active stays active
        // when the car's is off.
        if (own[i].IsUsedParticle && particles && copy && particles->GetGameObject().ActiveSelf())
            copy->GetGameObject().SetActive(true);
    }
}

}  // namespace game
