#pragma once

#include "game/stations/mechanical/engine/EngineStationGeometry.h"
#include "game/stations/mechanical/kit/ScrapChestBuilder.h"
#include "game/stations/mechanical/kit/SubChestMoveComponent.h"
#include "game/stations/mechanical/kit/SubChestOpenComponent.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class EngineBrokenGearsComponent;

// The broken-gears step as the station lists it; the references live as long as the built objects.
struct BrokenGearsStep {
    EngineBrokenGearsComponent& Step;
    ScrapChest<SubChestMoveComponent, SubChestOpenComponent> Chest;
};

// The engine station's gear chest, beside the engine picture, sliding in from the right.
inline ScrapChestLayout GearChestLayout() {
    using G = EngineStationGeometry;
    return {.Work = G::kChestWork, .Away = G::kChestAway, .Scale = G::kChestScale};
}

// Builds "BrokenGearsStep" under `parent`: the step with its part provider and the gear chest (its slide, then its
// lid).
BrokenGearsStep BuildBrokenGearsStep(engine::Engine& engine, engine::Transform& parent,
                                     const ScrapChestLayout& chest = GearChestLayout());

}  // namespace game
