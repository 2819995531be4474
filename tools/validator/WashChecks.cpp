/*
 * Builds the wash tool sets and wash stations under a caller's transform, and gathers the problem
 * texts that the game's wash rules return for them and for a car. The checks hold no rules of
 * their own, so an empty list means that none of the rule functions they call reported anything.
 * Building and checking are separate steps: the caller builds first, then passes the returned
 * objects to the matching check.
 */
#include "WashChecks.h"

#include "engine/Core/Engine.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/cleaning/CarMicrobeRules.h"
#include "game/stations/cleaning/CarStagePointRules.h"
#include "game/stations/cleaning/CarWashLooksRules.h"
#include "game/stations/cleaning/WashStationRules.h"
#include "game/stations/cleaning/wash/WashStationTemplate.h"
#include "game/stations/tools/BrushToolsBuilder.h"
#include "game/stations/tools/PistolToolsBuilder.h"
#include "game/stations/tools/ToolSetRules.h"
#include "game/stations/tools/TutorKitRules.h"
#include "game/stations/tools/WaterPistolToolsBuilder.h"

namespace validator {

namespace {

// One stage object with its own part provider, as a station's stage component has.
game::SubModuleProvider& Stage(engine::Engine& engine, engine::GameObject& tools, const char* name) {
    engine::GameObject& stage = engine.CreateGameObject(name, &tools.GetTransform());
    // The caller reaches the new stage's transform through this component, so the provider alone
    // is enough to return.
    return stage.AddComponent<game::SubModuleProvider>();
}

}  // namespace

std::vector<std::string> CheckWashCar(engine::GameObject& car) {
    // Problems keep the order of the calls: 2 from the stage points, 0 from the microbes and 1
    // from the looks give 3 entries, the looks one last.
    std::vector<std::string> problems = game::CheckCarStagePoints(car);
    for (std::string& problem : game::CheckCarMicrobes(car)) problems.push_back(std::move(problem));
    for (std::string& problem : game::CheckCarWashLooks(car)) problems.push_back(std::move(problem));
    return problems;
}

engine::GameObject& BuildWashToolSets(engine::Engine& engine, engine::Transform& parent) {
    engine::GameObject& tools = engine.CreateGameObject("WashTools", &parent);
    // Each builder must get the transform and the provider of the same stage, or one set's parts
    // would be paired with another set's provider.
    game::SubModuleProvider& foam = Stage(engine, tools, "Foam");
    game::BuildFoamPistolTools(engine, foam.GetTransform(), foam);
    game::SubModuleProvider& air = Stage(engine, tools, "AirGun");
    game::BuildAirGunTools(engine, air.GetTransform(), air);
    game::SubModuleProvider& water = Stage(engine, tools, "Water");
    game::BuildWaterPistolTools(engine, water.GetTransform(), water);
    game::SubModuleProvider& brush = Stage(engine, tools, "Brush");
    game::BuildBrushTools(engine, brush.GetTransform(), brush);
    return tools;
}

std::vector<std::string> CheckWashToolSets(engine::GameObject& tools) {
    return game::CheckToolSets(tools);
}

std::vector<engine::GameObject*> BuildWashStations(engine::Engine& engine, engine::Transform& parent) {
    // Must come before the loop, which asks for the stations by template name alone.
    game::RegisterWashStationTemplates();
    std::vector<engine::GameObject*> stations;
    // Three stations, each in a plain and a Dynamic form, give six entries in this order.
    for (const char* name : {"WashModule", "WashModuleDynamic", "WashRadiatorModule", "WashRadiatorModuleDynamic",
                             "WindShieldWashModule", "WindShieldWashModuleDynamic"}) {
        stations.push_back(engine.Instantiate(name, &parent));
    }
    return stations;
}

// The on-demand stations carry their idle tutors.
std::vector<std::string> CheckWashStation(engine::GameObject& station) {
    // The game:: qualifier matters: without it the name would resolve to this very function and
    // recurse without end.
    std::vector<std::string> problems = game::CheckWashStation(station);
    for (std::string& problem : game::CheckTutorKits(station)) problems.push_back(std::move(problem));
    return problems;
}

}  // namespace validator
