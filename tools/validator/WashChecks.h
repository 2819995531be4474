#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace validator {

// The wash rules on one built car template: its stage point sets, its microbe slots and its radiator and
// windshield looks.
std::vector<std::string> CheckWashCar(engine::GameObject& car);
// The four wash tool sets as their builders make them, under `parent`, for the sprite checks and the tool-set
// rules. The returned object lives as long as `parent`.
engine::GameObject& BuildWashToolSets(engine::Engine& engine, engine::Transform& parent);
std::vector<std::string> CheckWashToolSets(engine::GameObject& tools);
// Every wash station template built under `parent`, for the sprite checks, the station rules and the rules of the
// idle tutors the on-demand ones carry. The returned objects live as long as `parent`.
std::vector<engine::GameObject*> BuildWashStations(engine::Engine& engine, engine::Transform& parent);
std::vector<std::string> CheckWashStation(engine::GameObject& station);

}  // namespace validator
