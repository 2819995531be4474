#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace validator {

// The grinder's stations (derust and corrosion, both forms) built under `stations`, each against the rust
// positions of every car template built under `cars`.
std::vector<std::string> CheckDerustStations(engine::Engine& engine, engine::GameObject& stations,
                                             engine::GameObject& cars);

}  // namespace validator
