/*
 * Builds the broken-gears step object and gives its part provider a scrap chest made from the
 * layout.
 */
#include "game/stations/mechanical/engine/BrokenGearsStepBuilder.h"

#include "engine/Core/Engine.h"
#include "game/stations/mechanical/engine/EngineBrokenGearsComponent.h"

namespace game {

BrokenGearsStep BuildBrokenGearsStep(engine::Engine& engine, engine::Transform& parent, const ScrapChestLayout& chest) {
    auto [host, step, provider] =
        MechanicalBuilding::Step<EngineBrokenGearsComponent>(engine, "BrokenGearsStep", parent);
    // The two chest types must match those of BrokenGearsStep's Chest field, in the same order.
    return {step, BuildScrapChest<SubChestMoveComponent, SubChestOpenComponent>(engine, host, provider, chest)};
}

}  // namespace game
