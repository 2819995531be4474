#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The part puzzle's templates, registered under their module classes' names: "PuzzleModule", the fixed-route stage
// a visit's stage list may name, and "PuzzleModuleDynamic", the station ModuleConfig gives the hub for
// PuzzleModule. Both are built inactive with the pull task "RemovableItem", the fit task "SettingItemPoint" with
// its shelf "Shelf" (one slot per part a car can have, on the right of the screen) and the car move "MoveIn".
engine::GameObject& BuildPuzzleModule(engine::Engine& engine);
engine::GameObject& BuildPuzzleModuleDynamic(engine::Engine& engine);

// Registers both; the game calls it before its configuration loads, since ModuleConfig names the on-demand one.
void RegisterPuzzleStationTemplates();

}  // namespace game
