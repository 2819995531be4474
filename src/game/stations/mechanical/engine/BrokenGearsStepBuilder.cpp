#include "game/stations/mechanical/engine/BrokenGearsStepBuilder.h"

#include "engine/Core/Engine.h"
#include "game/stations/mechanical/engine/EngineBrokenGearsComponent.h"

namespace game {

BrokenGearsStep BuildBrokenGearsStep(engine::Engine& engine, engine::Transform& parent, const ScrapChestLayout& chest) {
    engine::GameObject& host = MechanicalBuilding::Object(engine, "BrokenGearsStep", parent);
    auto& step = host.AddComponent<EngineBrokenGearsComponent>();
    auto& provider = host.AddComponent<SubModuleProvider>();
    step._subProvider = &provider;
    return {step, BuildScrapChest<SubChestMoveComponent, SubChestOpenComponent>(engine, host, provider, chest)};
}

}  // namespace game
