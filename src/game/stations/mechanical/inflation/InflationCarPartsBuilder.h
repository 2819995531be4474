#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

struct CarLayout;

// Adds the wheel-inflation station's parts to a car that can come with a flat tyre (one of its scanning targets is
// repaired by InflatingModule); any other car is left as it is. The wheel stations' parts must be built already.
// - In the close-up window, "InflatingWheel" (hidden; EDiscardWheelComponent.InflatingWheelModel): the flat tyre,
//   the valve "Valve" (ENippelWheelComponent, a trigger, its docking point "Target") and the hose "Hose"
//   (EHoseInflatingDragComponent, hidden, held below the window until it slides in), all drawn only inside the
//   window's mask.
// - "PumpTarget" (hidden) beside the flat wheel: the cat "CatPump" (EPumpCatModel, its tap collider off, its tap
//   point "Target") and the inflating wheel over the flat one, each a skeleton.
// - In the inflation view, its parts under a pivot "Tilt" at the car's centre, with the second cat and wheel; the
//   view is lifted above the dimmer.
// - EInflantingWheelComponent: Right after the flat wheel, the car's default view and the view's pivot as the two
//   tilted transforms.
// The four components join the car's EntityCProvider list.
void BuildInflationCarParts(engine::Engine& engine, engine::GameObject& root, const CarLayout& layout);

}  // namespace game
