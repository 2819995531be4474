#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// The list of the car's components, in the order the car registers them.
class EntityCProvider : public engine::Component {
public:
    // Scene values
    std::vector<engine::WeakRef<AbstractEntityComponent>> Components;
};

}  // namespace game
