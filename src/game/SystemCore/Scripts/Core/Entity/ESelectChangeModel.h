#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/EChangeDefaltModel.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace game {

// One station view of the car: the station it belongs to, its parts and the frame that stations move and scale.
class ESelectChangeModel : public engine::Component {
public:
    // Scene values
    ModuleType Type = ModuleType::WashModule;
    EChangeDefaltModel Model;
    engine::WeakRef<engine::Transform> Frame;
};

}  // namespace game
