#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace engine {
class Engine;
}

namespace game {

class ESmokeEngineComponent;

// Builds one dust puff under `parent` and gives its component; the object is the puff.
using SmokePointTemplate = std::function<ESmokeEngineComponent&(engine::Engine&, engine::Transform& parent)>;

// The car's dust puffs over its engine picture, laid out once by CreateStagePoints while the car template is built
// and kept with the car, and the puffs chosen for the current visit.
class ECreatSmokeAirGunComponent : public AbstractEntityComponent {
public:
    // Scene values
    // The puff points the layout found.
    std::vector<engine::Vec3> Smoke_Positions;
    // The engine pictures whose outlines the layout fills with points.
    std::vector<engine::WeakRef<engine::SpriteRenderer>> Smoke_Renderers;
    // Every puff of the car, hidden until a visit shows it.
    std::vector<engine::WeakRef<ESmokeEngineComponent>> SmokePoints;
    SmokePointTemplate _airGunItemPointPrefab;
    engine::WeakRef<engine::Transform> SmokeParent;
    // The layout's grid spacing.
    float _smokePointRadius = 2;

    // The puffs chosen for the current visit.
    std::vector<engine::WeakRef<ESmokeEngineComponent>> CurrentSmoke;

    // CurrentSmoke := min(puffs, value) puffs, each picked uniformly (Random::Range) from those not yet picked.
    void GetSmokeList(int value);
    // The layout: the grid of StaggeredOutlineGrid over Smoke_Renderers with _smokePointRadius as its spacing
    // becomes Smoke_Positions, and a hidden puff from _airGunItemPointPrefab stands at each point under
    // SmokeParent, appended to SmokePoints. Meant for building the car template: it creates objects at once.
    void CreateStagePoints();
    static bool isVectorExistsInList(engine::Vec3 point, const std::vector<engine::Vec3>& list);
};

}  // namespace game
