/*
 * Keeps the catalogue of stage templates and builds a visit from it. The fixed table feeds both
 * the engine's template registry and the list of known names, and RegisterStageTemplate adds to
 * the two together. CheckVisitStageList tests against the names alone, whereas BuildVisitStages
 * instantiates from the registry, so RegisterVisitStageTemplates has to run before a visit with
 * the table's stages is built.
 */
#include "game/visit/VisitStages.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/visit/Arrival/ClientArrivalMoveComponent.h"
#include "game/visit/Arrival/ClientArrivalTemplate.h"
#include "game/visit/Departure/ClientDepartureMoveComponent.h"
#include "game/visit/Departure/ClientDepartureTemplate.h"
#include "game/visit/Scanning/ScanningTemplate.h"
#include "game/visit/VisitStreet.h"
#include "game/visit/Win/WinTemplate.h"

namespace game {

namespace {

// The stages that scroll the street get the scene's street.
void ConnectStreet(engine::GameObject& stage, engine::Transform& street) {
    // The true takes in inactive objects, which the copies still are at this point.
    for (auto* arrival : stage.GetComponentsInChildren<ClientArrivalMoveComponent>(true)) {
        arrival->_background = &street;
    }
    for (auto* departure : stage.GetComponentsInChildren<ClientDepartureMoveComponent>(true)) {
        departure->_background = &street;
    }
}

const std::pair<const char*, engine::GameObject& (*)(engine::Engine&)> kStageTemplates[] = {
    {"ClientArrivalModule", &BuildClientArrivalModule},
    {"ScanningModule", &BuildScanningModule},
    {"WinModule", &BuildWinModule},
    {"ClientDepartureModule", &BuildClientDepartureModule},
};

// The visit's own stages, then the registered ones.
std::vector<std::string>& StageNames() {
    // Seeded from the table at first use and kept for the whole run; RegisterStageTemplate appends
    // to this same list.
    static std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& row : kStageTemplates) list.emplace_back(row.first);
        return list;
    }();
    return names;
}

}  // namespace

void RegisterVisitStageTemplates() {
    for (const auto& [name, builder] : kStageTemplates) engine::Templates::Register(name, builder);
}

void RegisterStageTemplate(const std::string& name, engine::TemplateBuilder builder) {
    engine::Templates::Register(name, std::move(builder));
    std::vector<std::string>& names = StageNames();
    // A name registered again keeps its place; a second entry would be listed twice in the error
    // text of CheckVisitStageList.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

const std::vector<std::string>& VisitStageTemplates() {
    return StageNames();
}

const std::vector<std::string>& DefaultVisitStages() {
    // Separate from the table: a stage added there can be named in a stage list, but joins the
    // default visit only if it is entered here too.
    static const std::vector<std::string> names = {"ClientArrivalModule", "ScanningModule", "WinModule",
                                                   "ClientDepartureModule"};
    return names;
}

// Two stages of one class would fail the module system's registry.
std::string CheckVisitStageList(const std::vector<std::string>& stages) {
    if (stages.empty()) return "a visit needs at least one stage";
    const std::vector<std::string>& known = VisitStageTemplates();
    for (size_t i = 0; i < stages.size(); ++i) {
        if (std::find(known.begin(), known.end(), stages[i]) == known.end()) {
            std::string list;
            for (const std::string& name : known) list += (list.empty() ? "" : ", ") + name;
            return "no stage template is named '" + stages[i] + "' (the stages: " + list + ")";
        }
        // Searches only the entries before i, and the end of that range means not found. For A, B,
        // A the search at i = 2 covers A, B and stops at index 0 rather than 2, so the repeat is
        // reported.
        if (std::find(stages.begin(), stages.begin() + static_cast<long>(i), stages[i]) !=
            stages.begin() + static_cast<long>(i)) {
            return "the stage '" + stages[i] + "' is named twice";
        }
    }
    return {};
}

void BuildVisitStages(engine::Engine& engine, ModuleSystem& modules, const std::vector<std::string>& templates) {
    engine::GameObject& stages = engine.CreateGameObject("Stages", &modules.GetTransform());
    // Built before the stages, because ConnectStreet hands it to each copy.
    engine::Transform& street = VisitStreet::Build(engine, stages.GetTransform());
    for (const std::string& name : templates) {
        engine::GameObject* copy = engine.Instantiate(name, &stages.GetTransform());
        auto* stage = copy ? copy->GetComponent<AbstractModuleModel>() : nullptr;
        // Covers both a missing copy and a copy without a module; stages appended before the throw
        // stay in the list.
        if (!stage) throw std::invalid_argument("No visit stage template is registered as " + name);
        ConnectStreet(*copy, street);
        modules._allModulesList.emplace_back(stage);
    }
}

}  // namespace game
