#include "app/AppServices.h"

#include "engine/Core/Engine.h"

namespace app {

void ConfigureServices(engine::Engine&, const AppOptions&) {}

}  // namespace app
