#pragma once

#include <functional>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

namespace app {

// Steps the game with the fixed headless frame time until --seconds or the end of --script; returns the exit
// status (1 when a script expectation failed). `setup` configures the engine and starts the game.
int RunHeadless(const AppOptions& options, const std::function<void(engine::Engine&)>& setup);

// Set from the signal handlers; the runners stop at the next frame and quit cleanly.
bool StopRequested();

}  // namespace app
