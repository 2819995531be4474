#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/System/MConfig.h"
#include "game/SystemCore/Scripts/Core/System/MData.h"

namespace game {

// The scene's data holder: references to the data and the configuration objects.
class DataModel : public engine::Component {
public:
    // Scene values
    engine::WeakRef<MData> Mdata;
    engine::WeakRef<MConfig> Mconfig;
};

}  // namespace game
