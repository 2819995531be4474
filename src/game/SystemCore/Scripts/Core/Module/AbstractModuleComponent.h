#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"

namespace game {

class AbstractModuleModel;
class SubModuleProvider;

// Base of a step or tool component of a module. Initialize stores the module and registers the component's
// parts; Clear resets it and clears its parts.
class AbstractModuleComponent : public engine::Component {
public:
    // Scene values
    engine::WeakRef<SubModuleProvider> _subProvider;

    virtual void Initialize(AbstractModuleModel* module) = 0;
    virtual void Clear() = 0;

protected:
    engine::WeakRef<AbstractModuleModel> _module;
};

}  // namespace game
