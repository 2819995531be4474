#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"

namespace game {

class SubSelectModuleButtonComponent;

// The station icons of one car type, at most one per station type.
struct SubScanningBtnModel {
    game::EntitySelectType EntitySelectType = game::EntitySelectType::PassengerCar;
    std::vector<engine::WeakRef<SubSelectModuleButtonComponent>> SubSelectButton;
};

}  // namespace game
