#pragma once

#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

namespace app {

// Creates the data folder (--data-dir, else the default) and makes it the engine's persistent data folder; the
// reason when it cannot be created or written to. Called before any engine exists.
std::optional<std::string> UseDataFolder(const AppOptions& options);

// Points the engine's services at the data folder, the random seed and the settings, before the game starts.
void ConfigureServices(engine::Engine& engine, const AppOptions& options);

}  // namespace app
