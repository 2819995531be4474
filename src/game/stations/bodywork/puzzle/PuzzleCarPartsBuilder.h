#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

struct CarLayout;

// Adds the part puzzle's groups and records to a car whose views and components are built. Every car gets the
// groups' roots: "RemovebleDragModelElement" (the removable look: the removable-part body under the parts) and
// "BrokenPartsModelElement" (the outlines), hidden. A car with a puzzle target also gets its parts, in this order:
// the two lights, a body panel, the left and the right wheel (the wheels last, each the other's second spot):
// - in the removable look, each part with its sprite, a collider (off) and a kinematic body, as
//   ERemovableDragComponent's parts, the look itself being its container;
// - an outline per part, an opaque empty spot over the part, hidden;
// - EItemDragComponent: a new part per part, its spot the part of the puzzle station's view (the panel's an
//   empty point there), the view being the container, as it draws the car whole;
// - EBrokenItemListComponent.
// The three join the car's EntityCProvider list.
void BuildPuzzleCarParts(engine::Engine& engine, engine::GameObject& root, const CarLayout& layout);

}  // namespace game
