#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace game {

// The station the station-choice hub is playing, and the icon that was tapped for it.
struct CompliteModuleModel {
    ModuleType Type = ModuleType::WashModule;
    engine::WeakRef<engine::GameObject> SelectElement;
};

}  // namespace game
