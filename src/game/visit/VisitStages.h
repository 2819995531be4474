#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}  // namespace engine

namespace game {

class ModuleSystem;

// The stage templates of a visit, each registered under its module's class name: "ClientArrivalModule",
// "ScanningModule", "WinModule" (type GarageModule, which no station uses) and "ClientDepartureModule". A new stage
// adds its builder to the table in VisitStages.cpp; the asset validator builds every template listed there.
void RegisterVisitStageTemplates();
const std::vector<std::string>& VisitStageTemplates();

// The fixed stages of the game scene: a "Stages" object under the module system holding the street the arrival and
// the departure scroll, and a copy of each named stage template in the given order, each appended to the module
// system's stage list. Every copy is built inactive; a stage shows itself when it starts. A name no template is
// registered under throws std::invalid_argument.
void BuildVisitStages(engine::Engine& engine, ModuleSystem& modules, const std::vector<std::string>& templates);

}  // namespace game
