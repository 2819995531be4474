#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The body wash's templates, registered under their module classes' names: "WashModule", the fixed-route stage a
// visit's stage list names, and "WashModuleDynamic", the station ModuleConfig gives the hub for WashModule. Both
// are built inactive (a station shows itself when it starts) with the three stages "Foam", "Brush" and "Water",
// each holding its tool set, its microbe part and (the foam stage) its hose. The fixed-route form adds the car's
// placement "CarPlace" and its move-in "MoveIn"; the on-demand form its own lift "Elevator", which ends steps 0
// and 4.
engine::GameObject& BuildWashModule(engine::Engine& engine);
engine::GameObject& BuildWashModuleDynamic(engine::Engine& engine);

// Registers both; the game calls it before its configuration loads, since ModuleConfig names the on-demand one.
void RegisterWashStationTemplates();

}  // namespace game
