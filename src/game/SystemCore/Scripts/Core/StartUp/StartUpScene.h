#pragma once

#include "engine/Core/Engine.h"

namespace game {

// The start-up scene: the camera, the splash with the maker's and the partner's logos, and the loading panel with
// its bar and "{0} %" text; its LoadingSceneManager then loads the game scene.
void BuildStartUpScene(engine::Engine& engine, engine::Scene& scene);

}  // namespace game
