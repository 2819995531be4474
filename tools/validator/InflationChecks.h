#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace validator {

// The wheel-inflation station template built under `parent`, for the sprite checks and its rules. The returned
// object lives as long as `parent`; the template must be registered (the
// configuration check registers every template).
engine::GameObject& BuildInflationStation(engine::Engine& engine, engine::Transform& parent);
// Its rules, and the template the configuration (ModuleConfig, when it loads) names for InflatingModule.
std::vector<std::string> CheckInflationStation(engine::GameObject& station);

}  // namespace validator
