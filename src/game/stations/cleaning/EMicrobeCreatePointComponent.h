#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Services/SeededRandom.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/cleaning/EMicrobeComponent.h"
#include "game/stations/cleaning/MicrobeInfo.h"

namespace engine {
class Engine;
}

namespace game {

// Builds one dormant microbe under `parent` and gives its component; the object is the microbe.
using MicrobeTemplate = std::function<EMicrobeComponent&(engine::Engine&, engine::Transform& parent)>;

// The car's microbe slots, one record per wash kind (indexed by MicrobeType), baked into the car template by
// CreateStagePoints while the template is built. The slots are car components of their own but are not registered
// with the car.
class EMicrobeCreatePointComponent : public AbstractEntityComponent {
public:
    // Scene values
    std::vector<game::MicrobeInfo> MicrobeInfo;
    MicrobeTemplate _microbeWashPrefab;
    MicrobeTemplate _microbeWindShieldPrefab;

    // Picks min(value, slots) distinct slots of the kind at random, in the order drawn, as its CurrentMicrobePoint.
    void GetMicrobeList(int value, MicrobeType type);
    // Lays the kind's grid (StaggeredOutlineGrid, its MicrobePointRadius apart) over its region pictures, stores the
    // positions and places a dormant microbe of the kind's template with a random skin at each, under the kind's
    // parent, patrolling to the first and the last other slot of its row (its own spot twice when alone). Meant for
    // building the car template: it creates objects at once.
    void CreateStagePoints(MicrobeType type);
    // A random colour for both skeletons of the microbe, recorded as its SkinType. The colours are part of the
    // template, as if baked: every build of it draws the same ones, from a source of its own, so building a car
    // takes nothing from the gameplay random numbers.
    void SetSkin(EMicrobeComponent& microbe);

    // The kind's record, or null when the car has none. Valid as long as the component is unchanged.
    game::MicrobeInfo* Info(MicrobeType type);
    const game::MicrobeInfo* Info(MicrobeType type) const;

private:
    static constexpr uint64_t kBakeSeed = 1;

    std::array<engine::Vec3, 2> RowNeighbours(const std::vector<engine::Vec3>& slots, size_t index) const;

    engine::SeededRandom _bake{kBakeSeed};
};

}  // namespace game
