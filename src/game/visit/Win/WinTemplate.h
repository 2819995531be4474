#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The win stage as the game scene holds it: the backdrop, the particles, the stage's cat with the tap zone on its
// raised paw ("WinModule/Cat/TapZone"), and the balloons.
engine::GameObject& BuildWinModule(engine::Engine& engine);

}  // namespace game
