#pragma once

namespace engine {
class Engine;
}

namespace game {

inline constexpr int StartUpSceneIndex = 0;
inline constexpr int GameSceneIndex = 1;

// Registers the car and stage templates and the two scenes (0: start-up, 1: game) with an engine.
void RegisterGame(engine::Engine& engine);
// Registers the game and loads the start-up scene, which then loads the game scene.
void StartGame(engine::Engine& engine);

}  // namespace game
