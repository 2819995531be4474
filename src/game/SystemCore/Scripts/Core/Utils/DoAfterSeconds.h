#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Routine/Routine.h"

namespace Tolmar::Core {

// A routine that waits `seconds` of scaled game time, then runs `action` once. The caller starts it on its own
// object; the owner argument is not used.
engine::Routine DoAfterSeconds(const engine::Component* owner, std::function<void()> action, float seconds);

}  // namespace Tolmar::Core
