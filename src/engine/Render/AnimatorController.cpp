/*
 * Finds states and triggers by linear scan on exact names; the first matching state wins, and an
 * unknown name gives null or false.
 */
#include "engine/Render/AnimatorController.h"

#include <algorithm>

namespace engine {

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const State& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool AnimatorController::HasTrigger(std::string_view name) const {
    return std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

}  // namespace engine
