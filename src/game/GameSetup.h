#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

inline constexpr int StartUpSceneIndex = 0;
inline constexpr int GameSceneIndex = 1;

// Registers every template the game builds by name: the cars, the visit stages and the stations the hub adds.
void RegisterGameTemplates();
// Registers the templates and the two scenes (0: start-up, 1: game) with an engine; the game scene's visit plays
// `stages` (stage template names, VisitStages.h), by default the game's own list.
void RegisterGame(engine::Engine& engine);
void RegisterGame(engine::Engine& engine, const std::vector<std::string>& stages);
// Registers the game and loads the start-up scene, which then loads the game scene.
void StartGame(engine::Engine& engine);
void StartGame(engine::Engine& engine, const std::vector<std::string>& stages);

}  // namespace game
