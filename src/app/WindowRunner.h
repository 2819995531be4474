#pragma once

#include <functional>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

namespace app {

// Opens the window and plays until it is closed; returns the exit status.
int RunWindow(const AppOptions& options, const std::function<void(engine::Engine&)>& setup);

}  // namespace app
