/*
 * Starts the service on SystemClock, so Current() has a clock before SetClock is called.
 */
#include "engine/Services/ClockService.h"

#include "engine/Services/SystemClock.h"

namespace engine {

ClockService::ClockService(Engine&) : _clock(std::make_shared<SystemClock>()) {}

}  // namespace engine
