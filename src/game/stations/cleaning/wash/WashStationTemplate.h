#pragma once

#include "engine/Core/Vec.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class AbstractModuleModel;

// The body wash's templates, registered under their module classes' names: "WashModule", the fixed-route stage a
// visit's stage list names, and "WashModuleDynamic", the station ModuleConfig gives the hub for WashModule. Both
// are built inactive (a station shows itself when it starts) with the three stages "Foam", "Brush" and "Water",
// each holding its tool set, its microbe part and (the foam stage) its hose. The fixed-route form adds the car's
// placement "CarPlace" and its move-in "MoveIn"; the on-demand form its own lift "Elevator", which ends steps 0
// and 4.
engine::GameObject& BuildWashModule(engine::Engine& engine);
engine::GameObject& BuildWashModuleDynamic(engine::Engine& engine);

// The body wash's stages "Foam", "Brush" and "Water" under `station`, listed in its components in that order,
// with their tools laid out around `car`, where the car stands during them.
void BuildBodyWashStages(engine::Engine& engine, AbstractModuleModel& station, engine::Vec3 car);

// Registers the templates of all three washes: these two and those of the radiator and windshield washes. The game
// calls it before its configuration loads, since ModuleConfig names the on-demand ones.
void RegisterWashStationTemplates();

}  // namespace game
