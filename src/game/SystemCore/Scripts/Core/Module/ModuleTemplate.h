#pragma once

#include <string>

#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace game {

// A station template as ModuleConfig names it: the name it is registered under (engine::Templates), and the
// station type its root module declares, read once when the configuration loads.
struct ModuleTemplate {
    std::string Name;
    ModuleType Type = ModuleType::WashModule;
};

}  // namespace game
