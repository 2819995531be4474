/*
 * Builds the bodywork stations and applies the game's paint and derust rules to cars and palettes.
 * BuildBodyworkStations must run before CheckBodyworkPalettes, which searches the object it
 * returns. The checks hand their problems back as text, leaving the reporting to the caller.
 */
#include "BodyworkChecks.h"

#include "engine/Core/Engine.h"
#include "engine/Core/EnumNames.h"
#include "engine/Services/Resources.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationConfig.h"
#include "game/SystemCore/Scripts/Core/Generation/PathResources.h"
#include "game/stations/bodywork/derust/DerustRules.h"
#include "game/stations/bodywork/paint/PaintRules.h"
#include "game/stations/bodywork/paint/PaintSelectColorComponent.h"
#include "game/stations/bodywork/paint/PaintStationTemplate.h"

namespace validator {

std::vector<std::string> CheckBodyworkCar(engine::GameObject& car) {
    std::vector<std::string> problems = game::CheckPaintCar(car);
    for (std::string& problem : game::CheckDerustCar(car)) problems.push_back(std::move(problem));
    return problems;
}

engine::GameObject& BuildBodyworkStations(engine::Engine& engine, engine::Transform& parent) {
    engine::GameObject& stations = engine.CreateGameObject("BodyworkStations", &parent);
    // Registration puts the templates within reach of Instantiate, so it precedes the loop.
    game::RegisterPaintStationTemplates();
    for (const std::string& name : game::PaintStationTemplates()) engine.Instantiate(name, &stations.GetTransform());
    return stations;
}

// A configuration that does not load is reported by the game's own loader.
std::vector<std::string> CheckBodyworkPalettes(engine::GameObject& stations) {
    std::vector<std::string> problems;
    auto paths = engine::Resources::Load<game::PathResources>("PathResources");
    if (!paths) return problems;
    // Gathered once, since the same palettes are tried against each configuration: two palettes
    // and three loadable configurations make six checks.
    auto palettes = stations.GetComponentsInChildren<game::PaintSelectColorComponent>(true);
    for (game::EntitySelectType type : engine::EnumValues<game::EntitySelectType>()) {
        std::string path = paths->GetPathGenerationConfig(static_cast<int>(type));
        // An empty path means this car type has no row, and nothing is loaded for it.
        auto config = path.empty() ? nullptr : engine::Resources::Load<game::GenerationConfig>(path);
        if (!config) continue;
        for (const game::PaintSelectColorComponent* palette : palettes) {
            for (std::string& problem : game::CheckPaintPalette(*palette, *config, type)) {
                // The path in front tells which configuration the palette failed against.
                problems.push_back(path + ".json: " + problem);
            }
        }
    }
    return problems;
}

}  // namespace validator
