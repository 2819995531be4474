#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/cleaning/EClearRadiatorModel.h"

namespace engine {
class Engine;
}

namespace game {

// Builds one wipe spot under `parent` and gives its component.
using ClearRadiatorTemplate = std::function<EClearRadiatorModel&(engine::Engine&, engine::Transform& parent)>;

// The data of a radiator-cleaning look built from wipe spots (EClearRadiatorModel). It has no operations and no
// station fetches it; no car template carries it.
class ERadiatorDirtCleanComponent : public AbstractEntityComponent {
public:
    // Scene values
    std::vector<engine::Vec3> ProgressPoints;
    engine::WeakRef<engine::SpriteRenderer> Mask_Renderers;
    std::vector<engine::WeakRef<EClearRadiatorModel>> ClearPoints;
    int ProgressPointsCount = 100;
    ClearRadiatorTemplate _clearRadiatorPrefab;
    engine::WeakRef<engine::GameObject> ClearParent;
};

}  // namespace game
