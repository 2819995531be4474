#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The arrival stage as the game scene holds it: the stage and its move component with the animation choice, and
// the stage's cat. The scrolled background is the scene's: BuildVisitStages sets it.
engine::GameObject& BuildClientArrivalModule(engine::Engine& engine);

}  // namespace game
