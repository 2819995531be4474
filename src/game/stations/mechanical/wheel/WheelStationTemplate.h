#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The wheel-replacement station's templates, registered under their module classes' names: "RemovableModule", the
// fixed-route stage a visit's stage list names, and "RemoveModuleDynamic", the station ModuleConfig gives the hub
// for RemoveModule. Both are built inactive with the shared dimmer "Dimmer", the five steps "JackStep",
// "WrenchStep", "OldWheelStep", "NewWheelStep" and "BoltStep" and the jack copy "JackCopy" they share, laid out
// around the car at the origin. The on-demand form adds its lift "Elevator" (ending steps 0 and 6) and its tutorial
// "RemoveTutor".
engine::GameObject& BuildRemovableModule(engine::Engine& engine);
engine::GameObject& BuildRemoveModuleDynamic(engine::Engine& engine);

// Registers both; the game calls it before its configuration loads, since ModuleConfig names the on-demand one.
void RegisterWheelStationTemplates();

}  // namespace game
