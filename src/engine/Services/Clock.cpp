/*
 * Forwards each call to the clock installed in the running engine's ClockService, looked up anew
 * every time, so a replaced clock takes effect at once.
 */
#include "engine/Services/Clock.h"

#include "engine/Services/ClockService.h"

namespace engine {

namespace {
const IClock& Current() {
    return Engine::Current().Get<ClockService>().Current();
}
}  // namespace

DateTime Clock::UtcNow() {
    return Current().UtcNow();
}
DateTime Clock::LocalNow() {
    return Current().LocalNow();
}
double Clock::Monotonic() {
    return Current().Monotonic();
}
std::string Clock::BootId() {
    return Current().BootId();
}

}  // namespace engine
