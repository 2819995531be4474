#include <exception>
#include <set>
#include <string>
#include <typeindex>

#include "AssetValidator.h"
#include "HubChecks.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/TypeRegistry.h"
#include "engine/Services/Resources.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityConfig.h"
#include "game/SystemCore/Scripts/Core/Generation/CarTemplateFacts.h"
#include "game/SystemCore/Scripts/Core/Generation/TemplateProbe.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleConfig.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/visit/Scanning/ScanningModule.h"

namespace validator {

namespace {

// The cars the configuration names; a car it cannot name is reported by the configuration check.
std::vector<CarStations> ConfiguredCars(const game::EntityConfig& cars) {
    std::vector<CarStations> stations;
    for (size_t i = 0; i < cars.EntityCollection.size(); ++i) {
        const std::string& name = cars.EntityCollection[i].Entity.Name;
        try {
            game::CarTemplateFacts facts =
                game::ReadCarTemplateFacts("/EntityCollection/" + std::to_string(i) + "/Entity", name);
            CarStations car{name, facts.EntityType, {}};
            for (const auto& target : facts.Targets) car.Stations.push_back(target.Type);
            stations.push_back(std::move(car));
        } catch (const std::exception&) {
        }
    }
    return stations;
}

}  // namespace

// The station choice on the scanning stage among the scene parts, and the station templates it adds: a template
// of a stage's class would be refused ("Module exists.") and leave the hub waiting with the car up.
void AssetValidator::CheckStationChoices(engine::GameObject& holder) {
    auto* stage = holder.GetComponentInChildren<game::ScanningModule>(true);
    auto* modules = holder.GetComponentInChildren<game::ModuleSystem>(true);
    auto cars = engine::Resources::Load<game::EntityConfig>("EntityConfig");
    auto stations = engine::Resources::Load<game::ModuleConfig>("ModuleConfig");
    if (!stage || !modules || !cars || !stations) return;
    for (std::string& problem : CheckStationChoice(stage->GetGameObject(), ConfiguredCars(*cars), *stations)) {
        Problem(std::move(problem));
    }
    std::set<std::type_index> stageClasses;
    for (const auto& ref : modules->_allModulesList) {
        if (ref.Get()) stageClasses.insert(engine::ExactType(*ref.Get()));
    }
    for (size_t i = 0; i < stations->Modules.size(); ++i) {
        const std::string& name = stations->Modules[i].Module.Name;
        game::ProbeTemplate("/Modules/" + std::to_string(i) + "/Module", name, [&](engine::GameObject& root) {
            auto* station = root.GetComponent<game::AbstractModuleModel>();
            if (!station || !stageClasses.contains(engine::ExactType(*station))) return;
            Problem("ModuleConfig.json: at /Modules/" + std::to_string(i) + "/Module: the template \"" + name +
                    "\" is of the class " + engine::TypeName(engine::ExactType(*station)) +
                    ", which a stage of the visit is");
        });
    }
}

}  // namespace validator
