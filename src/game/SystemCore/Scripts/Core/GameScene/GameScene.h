#pragma once

#include <string>
#include <vector>

#include "engine/Core/Engine.h"

namespace game {

// The game scene: the camera with its screen fit, the background, the timer facade and the timer's objects, and
// the root "GameScene" with its data and the four systems in the order audio, generation, modules, windows, the
// module system holding the visit's fixed stages. The configuration assets load here; the car and stage templates
// must be registered before.
void BuildGameScene(engine::Engine& engine, engine::Scene& scene);
// The same with the visit's fixed stages built from these stage templates, in this order.
void BuildGameScene(engine::Engine& engine, engine::Scene& scene, const std::vector<std::string>& stages);

}  // namespace game
