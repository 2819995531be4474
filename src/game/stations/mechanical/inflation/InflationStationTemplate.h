#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The wheel-inflation station's template "InflatingWheelModuleDynamic", the station ModuleConfig gives the hub for
// InflatingModule; it has no fixed-route form. Built inactive, listing in its components, in order: its lift
// "Elevator" (DownUp and Up, both ending their step), the docking step "NippleDocking" with its dimmer (driving
// the station's backdrop "Dimmer") and its hose hint, and the tutor "Tutor" with its kit and one ghost per stage
// (the hose, and a tap ring for the pump).
engine::GameObject& BuildInflatingWheelModuleDynamic(engine::Engine& engine);

// Registers it; the game calls it before its configuration loads.
void RegisterInflationStationTemplates();

}  // namespace game
