#pragma once

#include "engine/Core/Vec.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class AbstractModuleModel;

// The radiator wash's templates, registered under their module classes' names: "WashRadiatorModule", the
// fixed-route stage a visit's stage list names (the car stays where the arrival stopped it), and
// "WashRadiatorModuleDynamic", the station ModuleConfig gives the hub for WashRadiatorModule, which brings the car
// into the bay ("CarPlace") and has its own lift "Elevator". Both are built inactive with the three stages
// "AirGun", "Foam" and "Water", each holding its tool set (the pistols with their hoses) and the radiator dirt part.
engine::GameObject& BuildWashRadiatorModule(engine::Engine& engine);
engine::GameObject& BuildWashRadiatorModuleDynamic(engine::Engine& engine);

// The radiator wash's stages under `station`, listed in its components in that order, with their tools laid out
// around `car`, where the car stands during them.
void BuildRadiatorWashStages(engine::Engine& engine, AbstractModuleModel& station, engine::Vec3 car);

// Registers both; the game calls it before its configuration loads, since ModuleConfig names the on-demand one.
void RegisterRadiatorWashTemplates();

}  // namespace game
