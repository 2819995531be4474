#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/cleaning/CarStagePointTypes.h"
#include "game/stations/cleaning/CarStagePoints.h"
#include "game/stations/cleaning/EFoamPointComponent.h"

namespace engine {
class Engine;
}

namespace game {

// Builds one stage point under `parent` and gives its component; the object is the point.
using StagePointTemplate = std::function<EFoamPointComponent&(engine::Engine&, engine::Transform& parent)>;

// The car's target points, one list per set, baked into the car template by CreateStagePoints while the template
// is built. The stages of the three washes and the dirt parts take their points from these lists. The points are
// car components of their own but are not registered with the car (its registry holds one component per class).
class ECreatStagePointComponent : public AbstractEntityComponent {
public:
    using PointList = std::vector<engine::WeakRef<EFoamPointComponent>>;

    // Scene values
    std::vector<engine::Vec3> FoamPositions;
    std::vector<engine::Vec3> PaintPositions;
    std::vector<engine::Vec3> WindShieldPositions;
    // Body points: foam, brush and water stages of the body wash.
    PointList FoamPoints;
    // Windshield points: foam and water stages of the windshield wash.
    PointList WindShieldPoints;
    // Filled by the generator; nothing reads them while the game runs.
    PointList RustPoints;
    PointList DirtPoints;
    PointList WindShieldDirtPoints;
    // Radiator points: foam and water stages of the radiator wash.
    PointList RadiatorFoamPoints;
    PointList RadiatorDirtPoints;
    CarStagePoints CurrentStagePoints;
    // What the generator places for Foam, WindShield, Radiator, Dirt, WindShieldDirt and RadiatorDirt; Rust has
    // none, so its set gets positions only.
    StagePointTemplate _foamWashPointPrefab;
    StagePointTemplate _foamWashWindowPointPrefab;
    StagePointTemplate _foamWashRadiatorPointPrefab;
    StagePointTemplate _dirtWashPointPrefab;
    StagePointTemplate _dirtWashWindowPointPrefab;
    StagePointTemplate _dirtWashRadiatorPointPrefab;
    engine::WeakRef<engine::GameObject> FoamParent;
    engine::WeakRef<engine::GameObject> WindShieldParent;
    engine::WeakRef<engine::GameObject> RustParent;
    engine::WeakRef<engine::GameObject> DirtParent;
    engine::WeakRef<engine::GameObject> WindShieldDirtParent;
    engine::WeakRef<engine::GameObject> RadiatorFoamParent;
    engine::WeakRef<engine::GameObject> RadiatorDirtParent;
    // Grid spacing per set.
    float _foamPointRadius = 0.5f;
    float _dirtPointRadius = 1;
    float _rustPointRadius = 1;
    float _windShieldPointRadius = 0.6f;
    float _windshieldDirtPointRadius = 1;
    float _radiatorFoamPointRadius = 0.65f;
    float _radiatorDirtPointRadius = 1.1f;

    // Dirt and Rust: the generator's positions, else PaintPositions; Foam: the generator's, else FoamPositions;
    // any other set: FoamPositions. The reference lives as long as the component is unchanged.
    const std::vector<engine::Vec3>& GetPoints(CarStagePointTypes type) const;
    // Lays the set's grid over its region pictures (StaggeredOutlineGrid), stores the positions in the set's array
    // of CurrentStagePoints and places an inactive point from the set's template at each, under the set's parent,
    // appended to the set's list. Meant for building the car template: it creates objects at once.
    void CreateStagePoints(CarStagePointTypes type);
    static bool isVectorExistsInList(engine::Vec3 point, const std::vector<engine::Vec3>& list);

    // The set's list; null for None. Valid as long as the component.
    PointList* PointsOf(CarStagePointTypes type);
    const PointList* PointsOf(CarStagePointTypes type) const;

private:
    struct Set {
        const std::vector<engine::WeakRef<engine::SpriteRenderer>>* renderers = nullptr;
        float radius = 0;
        std::vector<engine::Vec3>* positions = nullptr;
        const StagePointTemplate* pointTemplate = nullptr;
        engine::GameObject* parent = nullptr;
        PointList* points = nullptr;
    };
    Set SetOf(CarStagePointTypes type);
};

}  // namespace game
