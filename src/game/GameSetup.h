#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers the game's scenes and templates with an engine and loads the start-up scene.
void StartGame(engine::Engine& engine);

}  // namespace game
