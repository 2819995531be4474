#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/cleaning/EAirGunItemComponent.h"

namespace engine {
class Engine;
}

namespace game {

// Builds one air-gun target under `parent` and gives its component; the object is the target.
using AirGunItemTemplate = std::function<EAirGunItemComponent&(engine::Engine&, engine::Transform& parent)>;

// The car's air-gun targets on its radiator, baked into the car template by CreateStagePoints while the template
// is built. The radiator's air-gun stage takes them from ItemPoints. The targets are car components of their own
// but are not registered with the car.
class ECreatAirGunItemComponent : public AbstractEntityComponent {
public:
    // Scene values
    std::vector<engine::Vec3> Item_Positions;
    // The pictures the targets are laid over.
    std::vector<engine::WeakRef<engine::SpriteRenderer>> Item_Renderers;
    std::vector<engine::WeakRef<EAirGunItemComponent>> ItemPoints;
    AirGunItemTemplate _airGunItemPointPrefab;
    engine::WeakRef<engine::GameObject> ItemParent;
    // Grid spacing.
    float _itemPointRadius = 2;

    // Lays the grid over Item_Renderers (StaggeredOutlineGrid, _itemPointRadius apart) into Item_Positions and
    // places an inactive target from the template at each, under ItemParent, appended to ItemPoints. Meant for
    // building the car template: it creates objects at once.
    void CreateStagePoints();
    static bool isVectorExistsInList(engine::Vec3 point, const std::vector<engine::Vec3>& list);
};

}  // namespace game
