/*
 * Builds the wheel-inflation station from its registered template and checks it in two parts: the
 * built object against the game's rules, then the template names that ModuleConfig gives for that
 * station type.
 */
#include "InflationChecks.h"

#include "engine/Core/Engine.h"
#include "engine/Services/Resources.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleConfig.h"
#include "game/stations/mechanical/inflation/InflationStationRules.h"
#include "game/stations/mechanical/inflation/InflationStationTemplate.h"

namespace validator {

engine::GameObject& BuildInflationStation(engine::Engine& engine, engine::Transform& parent) {
    game::RegisterInflationStationTemplates();
    return *engine.Instantiate("InflatingWheelModuleDynamic", &parent);
}

std::vector<std::string> CheckInflationStation(engine::GameObject& station) {
    std::vector<std::string> problems = game::CheckInflationStation(station);
    auto stations = engine::Resources::Load<game::ModuleConfig>("ModuleConfig");
    // Without the configuration the object's own problems are still returned.
    if (!stations) return problems;
    for (size_t i = 0; i < stations->Modules.size(); ++i) {
        const auto& row = stations->Modules[i];
        if (row.Type != game::ModuleType::InflatingModule) continue;
        // An empty string means the name is accepted. The line points at the row by its zero-based
        // index, so a breach in the third row reads /Modules/2/Module.
        std::string breach = game::CheckInflationTemplateName(row.Module.Name);
        if (!breach.empty())
            problems.push_back("ModuleConfig.json: at /Modules/" + std::to_string(i) + "/Module: " + breach);
    }
    return problems;
}

}  // namespace validator
