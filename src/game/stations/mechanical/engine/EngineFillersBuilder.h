#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Adds the engine's three fillers to a car whose EntityCProvider is built: "Fillers" under the car's root, outside
// its engine view (the fluids step shows them once the view is hidden), holding "Filler_WashBottle",
// "Filler_OilBottle" and "Filler_AntifreezeBottle" in Bottle order, each hidden, with its tank and trigger, its
// fluid level "Liquid", its cap "Cup" and its mouth "Mouth"; the oil filler also has the engine run's "Propeller",
// two pistons "Piston_0" and "Piston_1" (each with its far point "Target") and the rocking "Mechanism". The
// EEngineSystemComponent listing them joins the EntityCProvider. A car without the registry is refused with
// std::logic_error.
void BuildEngineFillers(engine::Engine& engine, engine::GameObject& root);

}  // namespace game
