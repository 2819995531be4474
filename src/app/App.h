#pragma once

#include "app/AppOptions.h"

namespace app {

// Runs the game with the chosen front end; returns the process exit status.
int Run(const AppOptions& options);

}  // namespace app
