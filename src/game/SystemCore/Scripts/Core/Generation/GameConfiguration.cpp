/*
 * Loads three configuration records and checks them against each other, giving them back only when
 * nothing was wrong. All steps write into one shared Problems, so a failed check does not stop the
 * ones after it and one start shows as many errors as can be found. The cross-checks lead from the
 * car rows of the entity record, through the path record, to the generation record of each car
 * type, which is then judged against each template of that type by the rules of GenerationRules.
 */
#include "game/SystemCore/Scripts/Core/Generation/GameConfiguration.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Services/ResourceService.h"
#include "engine/Services/Resources.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityConfig.h"
#include "game/SystemCore/Scripts/Core/Generation/CarTemplateFacts.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationConfig.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationRules.h"
#include "game/SystemCore/Scripts/Core/Generation/PathResources.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleConfig.h"

namespace game {

namespace {

// The car types SelectEntity can ask for by number: a random one of PassengerCar to Truck.
constexpr EntitySelectType kStartButtonTypes[] = {EntitySelectType::PassengerCar, EntitySelectType::Minivan,
                                                  EntitySelectType::MonsterTruck, EntitySelectType::Truck};

// Remembers only whether anything went wrong during one load; the text of a problem goes to the
// log at once and is not kept.
class Problems {
public:
    void Add(const std::string& line) {
        engine::Log::Error(line);
        _any = true;
    }
    // A problem the resources service has logged already.
    void Reported() { _any = true; }
    bool Any() const { return _any; }

private:
    bool _any = false;
};

// Gives the file behind a resource path, for the existence tests and the messages:
// "Generation/Truck" becomes Generation/Truck.json under the root of the resources service.
std::string FileOf(const std::string& path) {
    return (engine::Engine::Current().Get<engine::ResourceService>().Root() / (path + ".json")).string();
}

// The resources service reports a file that is there but broken; a missing one is reported here.
template <class T>
std::shared_ptr<const T> Load(const std::string& path, Problems& problems) {
    // A null record does not tell whether the file is missing or broken, so its existence on disk
    // decides which of the two is recorded. Either way the load as a whole fails.
    std::shared_ptr<const T> record = engine::Resources::Load<T>(path);
    if (record) return record;
    if (std::filesystem::exists(FileOf(path))) {
        problems.Reported();
    } else {
        problems.Add("Resource " + FileOf(path) + ": the file is missing");
    }
    return nullptr;
}

// Compares the Type of each row, while the generation checks go by the EntityType of the template
// inside the row.
void CheckStartButtonTypes(const EntityConfig& config, Problems& problems) {
    for (EntitySelectType type : kStartButtonTypes) {
        bool listed = false;
        for (const EConfigModel& row : config.EntityCollection) listed = listed || row.Type == type;
        if (!listed) {
            problems.Add("Resource " + FileOf("EntityConfig") + ": at /EntityCollection: no row of the car type " +
                         engine::EnumName(type) + ", which the start button can ask for");
        }
    }
}

// The resources service reports a file that is there but broken; a missing one is reported with the path row that
// names it.
void ReportMissingGeneration(EntitySelectType type, const std::string& path, const PathResources& paths,
                             Problems& problems) {
    if (std::filesystem::exists(FileOf(path))) {
        problems.Reported();
        return;
    }
    // Finds the position of the type's first row, for the message: a type in the third row is
    // reported at /_pathGenerationModel/2/Path.
    size_t row = 0;
    while (row < paths._pathGenerationModel.size() && paths._pathGenerationModel[row].EntityType != type) ++row;
    problems.Add("Resource " + FileOf("PathResources") + ": at /_pathGenerationModel/" + std::to_string(row) +
                 "/Path: the generation configuration of " + engine::EnumName(type) + ", " + FileOf(path) +
                 ", is missing");
}

// Without a path or a configuration there is nothing to compare the templates with, so both cases
// report once and leave.
void CheckCarType(EntitySelectType type, const EntityConfig& cars, const PathResources& paths, Problems& problems) {
    std::string path = paths.GetPathGenerationConfig(static_cast<int>(type));
    if (path.empty()) {
        problems.Add("Resource " + FileOf("PathResources") + ": at /_pathGenerationModel: no path of the car type " +
                     engine::EnumName(type));
        return;
    }
    auto config = engine::Resources::Load<GenerationConfig>(path);
    if (!config) {
        ReportMissingGeneration(type, path, paths, problems);
        return;
    }
    // Walks over all rows and skips the other types, so that i stays the row's index in the file
    // and the pointer built from it names the right entry.
    for (size_t i = 0; i < cars.EntityCollection.size(); ++i) {
        const EntityTemplate& entity = cars.EntityCollection[i].Entity;
        if (entity.EntityType != type) continue;
        CarTemplateFacts car = ReadCarTemplateFacts("/EntityCollection/" + std::to_string(i) + "/Entity", entity.Name);
        for (const std::string& problem : CheckCarTemplate(car)) {
            problems.Add("Car template \"" + entity.Name + "\": " + problem);
        }
        for (const std::string& problem : CheckGenerationConfig(*config, type, car)) {
            problems.Add("Resource " + FileOf(path) + ": " + problem);
        }
    }
}

}  // namespace

std::optional<GameConfiguration> LoadGameConfiguration() {
    Problems problems;
    GameConfiguration loaded;
    loaded.EntityConfig = Load<EntityConfig>("EntityConfig", problems);
    loaded.ModuleConfig = Load<ModuleConfig>("ModuleConfig", problems);
    loaded.PathResources = Load<PathResources>("PathResources", problems);
    // The cross-checks read these two records, so they wait for both; a missing ModuleConfig does
    // not hold them back.
    if (loaded.EntityConfig && loaded.PathResources) {
        CheckStartButtonTypes(*loaded.EntityConfig, problems);
        // The set visits each type once: with three templates of one type, its configuration is
        // loaded and a missing path reported once, while the rules still run for all three
        // templates.
        std::set<EntitySelectType> types;
        for (const EConfigModel& row : loaded.EntityConfig->EntityCollection) types.insert(row.Entity.EntityType);
        for (EntitySelectType type : types) CheckCarType(type, *loaded.EntityConfig, *loaded.PathResources, problems);
    }
    // Tested only at the end, so that every check has had its chance to log; a partly loaded
    // configuration is never handed out.
    if (problems.Any()) return std::nullopt;
    return loaded;
}

}  // namespace game
