/*
 * Passes a tool's requests on to its hose, and throws std::logic_error when none is set.
 */
#include "game/visit/Hose/SubHoseRender.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"

namespace game {

namespace {

SubHoseRendererComponent& HoseOf(const SubHoseRender& part) {
    SubHoseRendererComponent* hose = part.subHoseRenderer.Get();
    if (!hose) throw std::logic_error("The hose switch " + part.GetGameObject().Name() + " has no hose");
    return *hose;
}

}  // namespace

void SubHoseRender::Clear() {
    HoseOf(*this).Clear();
}

void SubHoseRender::SetHose() {
    // SetState also tests the hose's own IsUsed, so the line shows only when both flags are true.
    HoseOf(*this).SetState(IsUsed);
}

}  // namespace game
