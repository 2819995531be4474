/*
 * Waits on the engine's scaled-time timer, then runs the callback once, skipping an empty one.
 */
#include "game/SystemCore/Scripts/Core/Utils/DoAfterSeconds.h"

namespace Tolmar::Core {

engine::Routine DoAfterSeconds(const engine::Component* /*owner*/, std::function<void()> action, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (action) action();
}

}  // namespace Tolmar::Core
