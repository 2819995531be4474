#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/SystemCore/Scripts/Core/Generation/GenerationPathModel.h"

namespace game {

// The "PathResources" asset, reached as MData.PathResources: the resource path of each car type's generation
// configuration.
//
// JSON: {"_pathGenerationModel": [{"EntityType": "Truck", "Path": "Generation/Truck"}, ...]}
class PathResources {
public:
    std::vector<GenerationPathModel> _pathGenerationModel;

    // The path of the first row whose car type is idEntity; the empty string when none is.
    std::string GetPathGenerationConfig(int idEntity) const;
};

// Throws, naming the field, for a missing field, an unknown car type or a path that leaves the assets folder.
void from_json(const nlohmann::json& j, PathResources& paths);

}  // namespace game
