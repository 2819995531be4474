#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/mechanical/engine/Bottle.h"

namespace game {

class EEngineColliderComponent;

// Shows the current car's fillers and moves their fluid levels. IsUsed off: the fillers show full and never move.
class SubLiquidFillingComponent : public AbstractSubModuleComponent {
public:
    // Takes the car's fillers (in Bottle order) and shows each, empty when on, full when off.
    void SetLiquid();
    // On: the filler of `type` at level `filling`. Off: nothing.
    void LiquidFilling(float filling, Bottle type);
    // Every filler taken hidden.
    void Clear() override;

    const std::vector<engine::WeakRef<EEngineColliderComponent>>& Fillers() const { return _engineList; }

private:
    std::vector<engine::WeakRef<EEngineColliderComponent>> _engineList;
};

}  // namespace game
