#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace validator {

// The bodywork rules on one built car template: its paint progress points and its station views' parts.
std::vector<std::string> CheckBodyworkCar(engine::GameObject& car);
// The bodywork stations' templates built under `parent`, for the sprite checks and the palette rules. The
// returned object lives as long as `parent`.
engine::GameObject& BuildBodyworkStations(engine::Engine& engine, engine::Transform& parent);
// Every palette of the built stations against the generation configuration of every car type with a path row.
std::vector<std::string> CheckBodyworkPalettes(engine::GameObject& stations);

}  // namespace validator
