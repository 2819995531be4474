/*
 * Lays out hidden dust puffs over the engine pictures and draws a random set of them without
 * repeats. CreateStagePoints fills SmokePoints, the pool that GetSmokeList picks from.
 */
#include "game/stations/mechanical/engine/ECreatSmokeAirGunComponent.h"

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Services/Random.h"
#include "game/stations/cleaning/StaggeredOutlineGrid.h"
#include "game/stations/mechanical/engine/ESmokeEngineComponent.h"

namespace game {

void ECreatSmokeAirGunComponent::GetSmokeList(int value) {
    CurrentSmoke.clear();
    // Picks are removed from a copy, so SmokePoints keeps every puff for the next draw.
    std::vector<engine::WeakRef<ESmokeEngineComponent>> pool = SmokePoints;
    // With 5 puffs and a value of 8, the pool runs out after 5 picks; a value of 0 or less leaves
    // CurrentSmoke empty.
    while (static_cast<int>(CurrentSmoke.size()) < value && !pool.empty()) {
        int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        CurrentSmoke.push_back(pool[static_cast<size_t>(pick)]);
        pool.erase(pool.begin() + pick);
    }
}

void ECreatSmokeAirGunComponent::CreateStagePoints() {
    std::vector<const engine::SpriteRenderer*> regions;
    for (const auto& ref : Smoke_Renderers) regions.push_back(ref.Get());
    Smoke_Positions = StaggeredOutlineGrid(regions, _smokePointRadius);
    engine::Transform* parent = SmokeParent.Get();
    // Without a parent or a prefab the positions are still stored, but no puffs are made.
    if (!parent || !_airGunItemPointPrefab) return;
    for (const engine::Vec3& point : Smoke_Positions) {
        ESmokeEngineComponent& puff = _airGunItemPointPrefab(GetEngine(), *parent);
        puff.GetGameObject().SetActive(false);
        puff.GetTransform().SetPosition(point);
        // Puffs are appended while Smoke_Positions is replaced, so a second run would add another
        // set.
        SmokePoints.emplace_back(&puff);
    }
}

bool ECreatSmokeAirGunComponent::isVectorExistsInList(engine::Vec3 point, const std::vector<engine::Vec3>& list) {
    // The game:: qualifier selects the free function; without it the name would mean this method,
    // which would call itself.
    return game::isVectorExistsInList(point, list);
}

}  // namespace game
