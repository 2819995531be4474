#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/SystemCore/Scripts/Core/Entity/EConfigModel.h"

namespace game {

// The "EntityConfig" asset: the car templates of the game, one or more per car type.
//
// JSON: {"EntityCollection": [{"Type": "PassengerCar", "Entity": "<template name>"}, ...]}. Loading builds each
// named template once, out of sight, to read its root's EntityType, and rejects a configuration whose templates
// are not of at least two car types: a random car must always be able to differ from the last one.
class EntityConfig {
public:
    std::vector<EConfigModel> EntityCollection;

    // id None (10000): any row, uniformly. Any other id: uniformly one of the rows whose template's own EntityType
    // differs from id. Null, with an error line, when no row qualifies. Valid as long as the configuration.
    const EntityTemplate* GetRandomEntity(int id) const;
    // The template of the first row whose Type equals id ("Entity select {0}"), or null ("Null entity id {0}").
    const EntityTemplate* GetEntity(int id) const;
};

// Throws, naming the field, for an unknown car type, a template name nobody registered, a template whose root has
// no EntityBaseModel, an empty list, or templates of fewer than two car types.
void from_json(const nlohmann::json& j, EntityConfig& config);

}  // namespace game
