#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AnimationProviderComponenent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"

namespace game {

// Base of the client car entity.
class AbstractEntityModel : public engine::Component {
public:
    // Scene values
    engine::WeakRef<EntityCProvider> ComponentProvider;
    // Nothing reads it.
    engine::WeakRef<AnimationProviderComponenent> AnimationCProvider;

    // Registers the car's components; called once, right after the car is created.
    virtual void Initialize() = 0;
};

}  // namespace game
