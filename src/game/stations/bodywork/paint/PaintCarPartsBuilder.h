#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class EPaintProgressPointCalculatorComponent;

// Gives a car template being built its paint progress points: an EPaintProgressPointCalculatorComponent on the
// root, listed in the car's EntityCProvider, over the body "DefaultElement/Corpys" with about 100 positions laid
// out by the staggered outline grid. Call it once the car's default view and its EntityCProvider exist; a car
// without them is refused with std::logic_error naming what is missing.
EPaintProgressPointCalculatorComponent& BuildPaintProgressPoints(engine::GameObject& car);

}  // namespace game
