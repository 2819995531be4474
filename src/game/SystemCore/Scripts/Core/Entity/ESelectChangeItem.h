#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeModel.h"

namespace game {

// The station views of the car, one per station type.
class ESelectChangeItem : public AbstractEntityComponent {
public:
    // Scene values
    std::vector<engine::WeakRef<ESelectChangeModel>> SelectChangeModel;

    // The first view of that station type, or null. Valid within the current call.
    ESelectChangeModel* GetModel(ModuleType type) const;
};

}  // namespace game
