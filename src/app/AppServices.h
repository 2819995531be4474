#pragma once

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

namespace app {

// Points the engine's services at the data directory, the random seed and the settings, before the game starts.
void ConfigureServices(engine::Engine& engine, const AppOptions& options);

}  // namespace app
