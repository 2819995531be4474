#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The client cars, one template per car type, registered as "Car_PassengerCar", "Car_Minivan",
// "Car_MonsterTruck", "Car_Truck" and "Car_SportCar" (the names EntityConfig uses). Each builds the whole car the
// visit and the stations use (CarBuilder.h).
engine::GameObject& BuildPassengerCar(engine::Engine& engine);
engine::GameObject& BuildMinivan(engine::Engine& engine);
engine::GameObject& BuildMonsterTruck(engine::Engine& engine);
engine::GameObject& BuildTruck(engine::Engine& engine);
engine::GameObject& BuildSportCar(engine::Engine& engine);

// The station types of the scanning targets of a car type's template, in its Parts order; empty for None.
std::vector<ModuleType> CarTargetStations(EntitySelectType type);

// Registers the five car templates; the game calls it before its configuration loads, since EntityConfig names
// them.
void RegisterCarTemplates();

}  // namespace game
