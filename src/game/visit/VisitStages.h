#pragma once

#include <string>
#include <vector>

#include "engine/Core/Engine.h"

namespace game {

class ModuleSystem;

// The stage templates of a visit, each registered under its module's class name: "ClientArrivalModule",
// "ScanningModule", "WinModule" (type GarageModule, which no station uses) and "ClientDepartureModule". A new stage
// adds its builder to the table in VisitStages.cpp; the asset validator builds every template listed there.
void RegisterVisitStageTemplates();
// Registers a stage template that a visit's stage list may name beside the visit's own, such as a station's
// fixed-route form, under `name`. Registering a name again replaces its builder.
void RegisterStageTemplate(const std::string& name, engine::TemplateBuilder builder);
// Every stage template's name: the visit's own, then those registered with RegisterStageTemplate, in order.
const std::vector<std::string>& VisitStageTemplates();
// The stages of a visit in the game: ClientArrivalModule, ScanningModule, WinModule, ClientDepartureModule.
const std::vector<std::string>& DefaultVisitStages();
// Why `stages` cannot be a visit's stage list (a name that is no stage template, a name given twice, or none at
// all); empty when it can.
std::string CheckVisitStageList(const std::vector<std::string>& stages);

// The fixed stages of the game scene: a "Stages" object under the module system holding the street the arrival and
// the departure scroll, and a copy of each named stage template in the given order, each appended to the module
// system's stage list. Every copy is built inactive; a stage shows itself when it starts. A name no template is
// registered under throws std::invalid_argument.
void BuildVisitStages(engine::Engine& engine, ModuleSystem& modules, const std::vector<std::string>& templates);

}  // namespace game
