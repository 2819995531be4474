#include "game/SystemCore/Scripts/Core/Generation/PathResources.h"

#include "engine/Services/Json.h"
#include "game/SystemCore/Scripts/Core/Generation/ConfigValue.h"

namespace game {

std::string PathResources::GetPathGenerationConfig(int idEntity) const {
    for (const GenerationPathModel& row : _pathGenerationModel) {
        if (static_cast<int>(row.EntityType) == idEntity) return row.Path;
    }
    return {};
}

void from_json(const nlohmann::json& j, PathResources& paths) {
    paths._pathGenerationModel =
        ConfigValue(j, "")["_pathGenerationModel"].List<GenerationPathModel>([](const ConfigValue& row) {
            return GenerationPathModel{row["EntityType"].Enum<EntitySelectType>("EntitySelectType"),
                                       row["Path"].Text()};
        });
}

}  // namespace game
