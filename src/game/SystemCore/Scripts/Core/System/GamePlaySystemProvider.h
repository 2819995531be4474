#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/TypeRegistry.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/DataModel.h"

namespace game {

// The game scene's root: registers its systems by their exact run-time type, in scene order, initialising each
// before the next registers, so a system may fetch only the systems listed before it.
class GamePlaySystemProvider : public engine::Component {
public:
    // Scene values
    engine::WeakRef<DataModel> _data;
    std::vector<engine::WeakRef<AbstarctSystemProvider>> _systemsList;

    // The root is created with the scene: the systems initialise here.
    void Awake() override;

    // The system registered under exactly T. Throws when none is (or the entry is not a T). The reference is
    // valid within the current call.
    template <class T>
    T& GetSystem() const {
        AbstarctSystemProvider* system = _systemsDictionary ? _systemsDictionary->Get(typeid(T)) : nullptr;
        if (!system) {
            throw std::out_of_range("The given key '" + engine::TypeName(typeid(T)) +
                                    "' was not present in the dictionary.");
        }
        T* typed = dynamic_cast<T*>(system);
        if (!typed) throw std::bad_cast();
        return *typed;
    }
    DataModel* GetDataModel() const { return _data.Get(); }

private:
    void InitializeSystems();

    std::optional<engine::TypeRegistry<AbstarctSystemProvider>> _systemsDictionary;
};

}  // namespace game
