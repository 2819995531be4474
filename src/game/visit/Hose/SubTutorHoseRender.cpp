/*
 * Looks after several hoses at once: Clear skips entries whose hose is gone, while SetHose throws
 * for one. SetHose leaves the other hoses as they are.
 */
#include "game/visit/Hose/SubTutorHoseRender.h"

#include <stdexcept>
#include <string>

#include "engine/Core/GameObject.h"

namespace game {

void SubTutorHoseRender::Clear() {
    for (const auto& ref : _subHoseRenderer) {
        if (SubHoseRendererComponent* hose = ref.Get()) hose->Clear();
    }
}

void SubTutorHoseRender::SetHose(int index) {
    // A negative index turns into a huge unsigned value, so at() rejects it as well.
    SubHoseRendererComponent* hose = _subHoseRenderer.at(static_cast<size_t>(index)).Get();
    if (!hose)
        throw std::logic_error("The tutor hoses of " + GetGameObject().Name() + " miss hose " + std::to_string(index));
    hose->SetState(IsUsed);
}

}  // namespace game
