#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class ERustPointCalculatorComponent;

// Gives a car template being built its rust stain positions: an ERustPointCalculatorComponent on the root, listed
// in the car's EntityCProvider, over the body "DefaultElement/Corpys" with 12 positions spread across the body in
// x, in two staggered rows. Call it once the car's default view and its EntityCProvider exist; a car without them
// is refused with std::logic_error naming what is missing.
ERustPointCalculatorComponent& BuildRustPoints(engine::GameObject& car);

}  // namespace game
