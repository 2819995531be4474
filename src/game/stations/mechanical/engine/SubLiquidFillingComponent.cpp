/*
 * Keeps the list of the current car's fillers from SetLiquid until the next SetLiquid, and uses it
 * both to pass on fluid levels and to hide them again.
 */
#include "game/stations/mechanical/engine/SubLiquidFillingComponent.h"

#include "engine/Core/GameObject.h"
#include "game/stations/mechanical/engine/EEngineColliderComponent.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

void SubLiquidFillingComponent::SetLiquid() {
    auto* engine = PartContext::CarComponent<EEngineSystemComponent>(*this);
    // Without an engine system the list becomes empty, and the other methods then do nothing.
    _engineList = engine ? engine->Engines : std::vector<engine::WeakRef<EEngineColliderComponent>>{};
    for (const auto& ref : _engineList) {
        EEngineColliderComponent* filler = ref.Get();
        if (!filler) continue;
        filler->GetGameObject().SetActive(true);
        filler->SetLiquid(IsUsed);
    }
}

void SubLiquidFillingComponent::LiquidFilling(float filling, Bottle type) {
    if (!IsUsed) return;
    size_t index = static_cast<size_t>(type);
    // The bottle type is the list index; one past the end is ignored.
    if (index >= _engineList.size()) return;
    if (EEngineColliderComponent* filler = _engineList[index].Get()) filler->LiquidFilling(filling);
}

void SubLiquidFillingComponent::Clear() {
    // Hides the fillers stored at SetLiquid rather than asking for the car again, so the ones
    // shown are the ones hidden.
    for (const auto& ref : _engineList) {
        if (EEngineColliderComponent* filler = ref.Get()) filler->GetGameObject().SetActive(false);
    }
}

}  // namespace game
