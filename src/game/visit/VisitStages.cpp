#include "game/visit/VisitStages.h"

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

}  // namespace

void RegisterVisitStageTemplates() {
    for (const auto& [name, builder] : kStageTemplates) engine::Templates::Register(name, builder);
}

const std::vector<std::string>& VisitStageTemplates() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& row : kStageTemplates) list.emplace_back(row.first);
        return list;
    }();
    return names;
}

void BuildVisitStages(engine::Engine& engine, ModuleSystem& modules, const std::vector<std::string>& templates) {
    engine::GameObject& stages = engine.CreateGameObject("Stages", &modules.GetTransform());
    engine::Transform& street = VisitStreet::Build(engine, stages.GetTransform());
    for (const std::string& name : templates) {
        engine::GameObject* copy = engine.Instantiate(name, &stages.GetTransform());
        auto* stage = copy ? copy->GetComponent<AbstractModuleModel>() : nullptr;
        if (!stage) throw std::invalid_argument("No visit stage template is registered as " + name);
        ConnectStreet(*copy, street);
        modules._allModulesList.emplace_back(stage);
    }
}

}  // namespace game
