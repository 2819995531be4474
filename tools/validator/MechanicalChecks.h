#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace validator {

// The engine rules on one built car template.
std::vector<std::string> CheckMechanicalCar(engine::GameObject& car);
// How many gears the car breaks per visit.
int BrokenGearsOf(engine::GameObject& car);
// The engine station's steps as their builders make them, under `parent`, for the sprite checks and the rules.
// The returned object lives as long as `parent`.
engine::GameObject& BuildMechanicalSteps(engine::Engine& engine, engine::Transform& parent);
// The steps' rules, with the most gears any car breaks, and the conveyor rule.
std::vector<std::string> CheckMechanicalSteps(engine::GameObject& steps, int mostBroken);

}  // namespace validator
