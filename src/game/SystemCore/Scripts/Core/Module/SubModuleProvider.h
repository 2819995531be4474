#pragma once

#include <vector>

#include "engine/Core/TypeRegistry.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// A component's parts registered by exact run-time type. A second part of one class (or a second Initialize
// without Clear) fails.
class SubModuleProvider : public engine::Component {
public:
    // Scene values
    std::vector<engine::WeakRef<AbstractSubModuleComponent>> Components;

    // The module given to Initialize; null before. Valid within the current call.
    AbstractModuleModel* Module() const { return _moduleRef.Get(); }

    // Stores the module and registers the parts (they have no Initialize of their own). A duplicate logs
    // "Initialize error. Name {0} : Error {1}" and is thrown on; the parts before it stay registered.
    virtual void Initialize(AbstractModuleModel* model);
    template <class T>
    T* GetSubModuleComponent() const {
        return _dicComponents.Get<T>();
    }
    // Empties the registry, then clears every listed part in list order.
    void Clear();

protected:
    engine::TypeRegistry<AbstractSubModuleComponent> _dicComponents{
        "parts", engine::TypeRegistry<AbstractSubModuleComponent>::Duplicates::Throw};

private:
    engine::WeakRef<AbstractModuleModel> _moduleRef;
};

}  // namespace game
