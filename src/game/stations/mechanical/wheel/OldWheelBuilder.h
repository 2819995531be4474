#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class EDiscardWheelComponent;
class EDiscardWhellDragModel;

// Builds the car's old wheel, "OldWheel", hidden inside the close-up window at its centre (where the window's own
// wheel sits): a tyre and a rim drawn between the wheel chest's orders (33 at rest, 39 while the wheel falls in),
// and a circle collider, off; it grows to 0.55 while held. It becomes `holder`'s EDiscardWhellDragModel. The
// reference lives as long as the wheel.
EDiscardWhellDragModel& BuildOldWheel(engine::Engine& engine, engine::GameObject& window,
                                      EDiscardWheelComponent& holder);

}  // namespace game
