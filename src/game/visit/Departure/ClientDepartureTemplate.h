#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The departure stage as the game scene holds it: the stage with its customisations, move and particle components,
// and the stage's cat. The scrolled background is the scene's: BuildVisitStages sets it.
engine::GameObject& BuildClientDepartureModule(engine::Engine& engine);

}  // namespace game
