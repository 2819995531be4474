#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/mechanical/engine/EEngineColliderComponent.h"

namespace game {

// The car's engine fillers, which the fluids task fills and the engine run shakes: three, in Bottle order, so that
// Engines[i].Type is i; Engines[1], the oil filler, is the engine run's main one.
class EEngineSystemComponent : public AbstractEntityComponent {
public:
    // Scene values
    std::vector<engine::WeakRef<EEngineColliderComponent>> Engines;

    // The filler at `index`, or null. Valid within the current call.
    EEngineColliderComponent* Filler(int index) const {
        return index >= 0 && index < static_cast<int>(Engines.size()) ? Engines[index].Get() : nullptr;
    }
    // Every filler shown or hidden.
    void ShowFillers(bool show) const {
        for (const auto& ref : Engines) {
            if (EEngineColliderComponent* filler = ref.Get()) filler->GetGameObject().SetActive(show);
        }
    }
};

}  // namespace game
