#pragma once

#include "engine/Core/Vec.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class AbstractModuleModel;

// The windshield wash's templates, registered under their module classes' names: "WindShieldWashModule", the
// fixed-route stage a visit's stage list names (the car stays where the arrival stopped it), and
// "WindShieldWashModuleDynamic", the station ModuleConfig gives the hub for WindShieldModule, which brings the car
// into the bay ("CarPlace") and has its own lift "Elevator". Both are built inactive with the two stages "Foam"
// and "Water", each holding its tool set, the windshield microbe part and the windshield dirt part; the water
// stage also holds the wiper finale.
engine::GameObject& BuildWindShieldWashModule(engine::Engine& engine);
engine::GameObject& BuildWindShieldWashModuleDynamic(engine::Engine& engine);

// The windshield wash's stages under `station`, listed in its components in that order, with their tools laid out
// around `car`, where the car stands during them.
void BuildWindShieldWashStages(engine::Engine& engine, AbstractModuleModel& station, engine::Vec3 car);

// Registers both; the game calls it before its configuration loads, since ModuleConfig names the on-demand one.
void RegisterWindShieldWashTemplates();

}  // namespace game
