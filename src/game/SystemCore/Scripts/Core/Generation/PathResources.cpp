/*
 * Reads the table of configuration paths from JSON, checking each path on load, and answers
 * lookups by car type.
 */
#include "game/SystemCore/Scripts/Core/Generation/PathResources.h"

#include "engine/Services/Json.h"
#include "engine/Services/Paths.h"
#include "game/SystemCore/Scripts/Core/Generation/ConfigValue.h"

namespace game {

std::string PathResources::GetPathGenerationConfig(int idEntity) const {
    for (const GenerationPathModel& row : _pathGenerationModel) {
        if (static_cast<int>(row.EntityType) == idEntity) return row.Path;
    }
    // GenerationSystem takes the empty string as "no configuration" and skips loading.
    return {};
}

namespace {

// A resource path stays inside the assets folder: relative, and never climbing out of it.
std::string ReadPath(const ConfigValue& value) {
    std::string path = value.Text();
    // The extension is added only for the check: "Generation/Truck" is tested as
    // "Generation/Truck.json" but returned unchanged. Emptiness needs its own test, since "" would
    // become ".json".
    if (path.empty() || !engine::Paths::Under("assets", path + ".json")) {
        value.Reject("\"" + path + "\" is not a resource path inside the assets folder");
    }
    return path;
}

}  // namespace

void from_json(const nlohmann::json& j, PathResources& paths) {
    paths._pathGenerationModel =
        ConfigValue(j, "")["_pathGenerationModel"].List<GenerationPathModel>([](const ConfigValue& row) {
            return GenerationPathModel{row["EntityType"].Enum<EntitySelectType>("EntitySelectType"),
                                       ReadPath(row["Path"])};
        });
}

}  // namespace game
