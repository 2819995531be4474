#pragma once

#include <memory>
#include <optional>

namespace game {

class EntityConfig;
class ModuleConfig;
class PathResources;

// The configuration assets of the game scene, as MConfig and MData hold them.
struct GameConfiguration {
    std::shared_ptr<const game::EntityConfig> EntityConfig;
    std::shared_ptr<const game::ModuleConfig> ModuleConfig;
    std::shared_ptr<const game::PathResources> PathResources;
};

// Loads "EntityConfig", "ModuleConfig" and "PathResources" through the resources service and checks what no single
// file can: EntityConfig has a template of every car type the start button can ask for (PassengerCar to Truck),
// and every car type of its templates has a path row and a generation configuration that loads and suits each of
// that type's templates (GenerationRules.h), so no visit can start on a car it cannot dress. The car templates
// must be registered first. Every problem is logged as one error line naming the file (or car template), the
// field and the rule; nothing is returned when there is any.
std::optional<GameConfiguration> LoadGameConfiguration();

}  // namespace game
