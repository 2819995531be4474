#pragma once

#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleTemplate.h"

namespace game {

// One row of ModuleConfig: a station type and the template of its station.
struct ModuleConfigModel {
    ModuleType Type = ModuleType::WashModule;
    ModuleTemplate Module;
};

}  // namespace game
