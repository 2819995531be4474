#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class EDiscardWheelComponent;
class ENewWheelDragComponent;

// Sorting orders of the new wheel in the close-up window: the outline under the wheel, the wheel, its holes above,
// each hole's marker above its hole.
struct NewWheelOrders {
    static constexpr int kOutline = 26;
    static constexpr int kTyre = 27;
    static constexpr int kRim = 28;
    static constexpr int kHole = 29;
    static constexpr int kMarker = 30;
};

// Builds the car's new wheel and its outline in the close-up window `window`, and wires both into `holder` with
// the window as the wheel's StartParent:
// - "NewWheel" (hidden): a tyre (on the wheel's own object, with its circle collider, off) and a rim, and four
//   holes "Hole_0".."Hole_3" at the window's bolt spots, each with its trigger (off), its marker "Mark" and hole
//   "Hole", its landing and settling points; the per-colour marker and hole sprites;
// - "WheelTarget" at the window's centre: the outline and two renderers per hole (nine in all), switched off, and
//   its trigger circle of the drop radius.
// The reference lives as long as the wheel.
ENewWheelDragComponent& BuildNewWheel(engine::Engine& engine, engine::GameObject& window,
                                      EDiscardWheelComponent& holder);

}  // namespace game
