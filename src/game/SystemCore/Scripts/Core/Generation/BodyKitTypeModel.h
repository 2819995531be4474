#pragma once

#include "game/SystemCore/Scripts/Core/Enums/BodyKitType.h"

namespace game {

// One body-kit piece a driver's car wears.
struct BodyKitTypeModel {
    BodyKitType KitType = BodyKitType::Bumper_King;
};

}  // namespace game
