#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/SystemCore/Scripts/Core/Module/ModuleConfigModel.h"

namespace game {

// The "ModuleConfig" asset: the station templates by station type, which the station-choice hub adds on demand.
//
// JSON: {"Modules": [{"Type": "WashModule", "Module": "<template name>"}, ...]}. Loading builds each named template
// once, out of sight, and rejects a row whose template's root module is of another type than the row: the module
// system finds a station by its type, and a mismatch would make it restart another stage.
class ModuleConfig {
public:
    std::vector<ModuleConfigModel> Modules;

    // The template of the first row of that type ("Module select {0}"), or null ("Null module id {0}"). Valid as
    // long as the configuration.
    const ModuleTemplate* GetModule(int id) const;
};

// Throws, naming the field, for an unknown station type, a template name nobody registered, a template whose root
// has no AbstractModuleModel, or one whose module is of another type than its row.
void from_json(const nlohmann::json& j, ModuleConfig& config);

}  // namespace game
