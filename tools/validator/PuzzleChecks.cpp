/*
 * Registers the part-puzzle templates, then instantiates both by name under `parent` and returns
 * them in that order, PuzzleModule first, with Instantiate's results passed on unchecked.
 */
#include "PuzzleChecks.h"

#include "engine/Core/Engine.h"
#include "game/stations/bodywork/puzzle/PuzzleStationTemplate.h"

namespace validator {

std::vector<engine::GameObject*> BuildPuzzleStations(engine::Engine& engine, engine::Transform& parent) {
    game::RegisterPuzzleStationTemplates();
    std::vector<engine::GameObject*> stations;
    for (const char* name : {"PuzzleModule", "PuzzleModuleDynamic"})
        stations.push_back(engine.Instantiate(name, &parent));
    return stations;
}

}  // namespace validator
