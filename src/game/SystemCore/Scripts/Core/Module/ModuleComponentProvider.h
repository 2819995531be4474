#pragma once

#include <vector>

#include "engine/Core/TypeRegistry.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

// A module's components registered by exact run-time type. A second component of one class replaces the first in
// the registry; both are initialised and both are cleared.
class ModuleComponentProvider : public engine::Component {
public:
    // Scene values
    std::vector<engine::WeakRef<AbstractModuleComponent>> Components;
    engine::WeakRef<AbstractModuleModel> _module;

    // Registers each listed component and initialises it with the module before the next registers. A failure logs
    // "Initialize error. Name {0} : Error {1}" and is thrown on.
    virtual void Initialize();
    // The component registered under exactly T, or null.
    template <class T>
    T* GetModuleComponent() const {
        return _dicComponents.Get<T>();
    }
    // Empties the registry, then clears every listed component in list order.
    void Clear();

protected:
    engine::TypeRegistry<AbstractModuleComponent> _dicComponents{
        "components", engine::TypeRegistry<AbstractModuleComponent>::Duplicates::Replace};
};

}  // namespace game
