/*
 * Builds the derust and corrosion stations by name and gathers the rule breaches that
 * game::CheckDerustStation finds in each. The rust calculators under `cars` are collected once and
 * shared by all the station checks, so the car templates must already be built when this runs. The
 * stations stay under `stations` afterwards.
 */
#include "DerustChecks.h"

#include "engine/Core/Engine.h"
#include "game/stations/bodywork/corrosion/CorrosionStationTemplate.h"
#include "game/stations/bodywork/derust/DerustRules.h"
#include "game/stations/bodywork/derust/DerustStationTemplate.h"
#include "game/stations/bodywork/derust/ERustPointCalculatorComponent.h"

namespace validator {

std::vector<std::string> CheckDerustStations(engine::Engine& engine, engine::GameObject& stations,
                                             engine::GameObject& cars) {
    std::vector<const game::ERustPointCalculatorComponent*> calculators;
    for (const auto* calculator : cars.GetComponentsInChildren<game::ERustPointCalculatorComponent>(true))
        calculators.push_back(calculator);
    // Both registrations come before Instantiate, which is given nothing but a template name.
    game::RegisterDerustStationTemplates();
    game::RegisterCorrosionStationTemplates();
    std::vector<std::string> names = game::DerustStationTemplates();
    for (const std::string& name : game::CorrosionStationTemplates()) names.push_back(name);
    std::vector<std::string> problems;
    for (const std::string& name : names) {
        engine::GameObject* station = engine.Instantiate(name, &stations.GetTransform());
        // A name that yields no object is skipped without a problem line.
        if (!station) continue;
        for (std::string& problem : game::CheckDerustStation(*station, calculators))
            problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace validator
