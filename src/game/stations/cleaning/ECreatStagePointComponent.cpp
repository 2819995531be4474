/*
 * Lays grids of points over a car's pictures, one set per CarStagePointTypes value, and hands out
 * the resulting positions and point objects. SetOf is the single place that ties a type to its
 * pictures, spacing, position array, template, parent and list; CreateStagePoints and PointsOf
 * both go through it. GetPoints does not: it has its own fallbacks to the positions set in the
 * scene.
 */
#include "game/stations/cleaning/ECreatStagePointComponent.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Transform.h"
#include "game/stations/cleaning/StaggeredOutlineGrid.h"

namespace game {

const std::vector<engine::Vec3>& ECreatStagePointComponent::GetPoints(CarStagePointTypes type) const {
    const CarStagePoints& current = CurrentStagePoints;
    // Emptiness decides the source: with no Rust_Positions generated, Rust gives PaintPositions,
    // and one generated position is enough to switch to the generated array.
    switch (type) {
        case CarStagePointTypes::Dirt:
            return current.Dirt_Positions.empty() ? PaintPositions : current.Dirt_Positions;
        case CarStagePointTypes::Rust:
            return current.Rust_Positions.empty() ? PaintPositions : current.Rust_Positions;
        case CarStagePointTypes::Foam:
            return current.Foam_Positions.empty() ? FoamPositions : current.Foam_Positions;
        default:
            return FoamPositions;
    }
}

void ECreatStagePointComponent::CreateStagePoints(CarStagePointTypes type) {
    Set set = SetOf(type);
    // A null list marks the empty Set that None gives. Its other pointers are null too, so this
    // test has to come before renderers and positions are dereferenced.
    if (!set.points) return;
    std::vector<const engine::SpriteRenderer*> regions;
    for (const auto& renderer : *set.renderers) regions.push_back(renderer.Get());
    *set.positions = StaggeredOutlineGrid(regions, set.radius);
    // This tests whether the std::function holds a target, not whether the pointer is null. Rust
    // stops here, after its positions are stored.
    if (!*set.pointTemplate || !set.parent) return;
    for (const engine::Vec3& position : *set.positions) {
        EFoamPointComponent& point = (*set.pointTemplate)(GetEngine(), set.parent->GetTransform());
        point.GetGameObject().SetActive(false);
        point.GetTransform().SetPosition(position);
        // The position array is replaced by a run while this list is appended to, so a second run
        // for the same type adds its points after those of the first.
        set.points->emplace_back(&point);
    }
}

bool ECreatStagePointComponent::isVectorExistsInList(engine::Vec3 point, const std::vector<engine::Vec3>& list) {
    return game::isVectorExistsInList(point, list);
}

ECreatStagePointComponent::PointList* ECreatStagePointComponent::PointsOf(CarStagePointTypes type) {
    return SetOf(type).points;
}

const ECreatStagePointComponent::PointList* ECreatStagePointComponent::PointsOf(CarStagePointTypes type) const {
    // SetOf hands out mutable pointers and so cannot be const. The cast is only for the lookup,
    // which changes nothing, and the result is const again for the caller.
    return const_cast<ECreatStagePointComponent*>(this)->PointsOf(type);
}

ECreatStagePointComponent::Set ECreatStagePointComponent::SetOf(CarStagePointTypes type) {
    // Static because the Set keeps its address after this call returns. An empty template stands
    // in for a null pointer, as CreateStagePoints dereferences pointTemplate without a null test.
    static const StagePointTemplate kNone;
    CarStagePoints& c = CurrentStagePoints;
    switch (type) {
        case CarStagePointTypes::Foam:
            return {&c.Foam_Renderers,     _foamPointRadius, &c.Foam_Positions,
                    &_foamWashPointPrefab, FoamParent.Get(), &FoamPoints};
        case CarStagePointTypes::Dirt:
            return {&c.Dirt_Renderers,     _dirtPointRadius, &c.Dirt_Positions,
                    &_dirtWashPointPrefab, DirtParent.Get(), &DirtPoints};
        case CarStagePointTypes::Rust:
            return {&c.Rust_Renderers, _rustPointRadius, &c.Rust_Positions, &kNone, RustParent.Get(), &RustPoints};
        case CarStagePointTypes::WindShield:
            return {&c.WindShield_Renders,       _windShieldPointRadius, &c.WindShield_Positions,
                    &_foamWashWindowPointPrefab, WindShieldParent.Get(), &WindShieldPoints};
        case CarStagePointTypes::WindShieldDirt:
            return {&c.WindShield_Dirt_Renders,  _windshieldDirtPointRadius, &c.WindShield_Dirt_Positions,
                    &_dirtWashWindowPointPrefab, WindShieldDirtParent.Get(), &WindShieldDirtPoints};
        case CarStagePointTypes::Radiator:
            return {&c.Radiator_Foam_Renders,      _radiatorFoamPointRadius, &c.Radiator_Foam_Positions,
                    &_foamWashRadiatorPointPrefab, RadiatorFoamParent.Get(), &RadiatorFoamPoints};
        case CarStagePointTypes::RadiatorDirt:
            return {&c.Radiator_Dirt_Renders,      _radiatorDirtPointRadius, &c.Radiator_Dirt_Positions,
                    &_dirtWashRadiatorPointPrefab, RadiatorDirtParent.Get(), &RadiatorDirtPoints};
        case CarStagePointTypes::None:
            break;
    }
    return {};
}

}  // namespace game
