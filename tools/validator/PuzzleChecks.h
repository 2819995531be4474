#pragma once

#include <vector>

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace validator {

// Both part-puzzle station templates built under `parent`, for the sprite checks and the station rules.
std::vector<engine::GameObject*> BuildPuzzleStations(engine::Engine& engine, engine::Transform& parent);

}  // namespace validator
