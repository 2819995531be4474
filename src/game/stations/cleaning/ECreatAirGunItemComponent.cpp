/*
 * Turns the area of the given pictures into a grid of inactive target objects, keeping the
 * positions and weak references to the targets.
 */
#include "game/stations/cleaning/ECreatAirGunItemComponent.h"

#include "engine/Core/Engine.h"
#include "game/stations/cleaning/StaggeredOutlineGrid.h"

namespace game {

void ECreatAirGunItemComponent::CreateStagePoints() {
    std::vector<const engine::SpriteRenderer*> regions;
    for (const auto& renderer : Item_Renderers) regions.push_back(renderer.Get());
    Item_Positions = StaggeredOutlineGrid(regions, _itemPointRadius);
    engine::GameObject* parent = ItemParent.Get();
    // The positions are already stored here, so without a template or a parent the grid is filled
    // but no target is made.
    if (!_airGunItemPointPrefab || !parent) return;
    for (const engine::Vec3& position : Item_Positions) {
        EAirGunItemComponent& item = _airGunItemPointPrefab(GetEngine(), parent->GetTransform());
        item.GetGameObject().SetActive(false);
        item.GetTransform().SetPosition(position);
        ItemPoints.emplace_back(&item);
    }
}

bool ECreatAirGunItemComponent::isVectorExistsInList(engine::Vec3 point, const std::vector<engine::Vec3>& list) {
    // The game:: prefix picks the free function; the bare name would find this member and recurse
    // without end.
    return game::isVectorExistsInList(point, list);
}

}  // namespace game
