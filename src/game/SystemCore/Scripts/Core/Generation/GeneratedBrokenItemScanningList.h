#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace game {

// One broken set a client can arrive with: the stations the car needs.
struct GeneratedBrokenItemScanningList {
    std::vector<ModuleType> BrokenType;
};

}  // namespace game
