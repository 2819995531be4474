#pragma once

#include <string>

#include "engine/Services/DateTime.h"

namespace engine {

// The clocks of the running engine.
struct Clock {
    static DateTime UtcNow();
    // Time-zone aware: the device's local wall clock.
    static DateTime LocalNow();
    // Steady seconds since boot; for measuring spans that must not jump when the wall clock is changed.
    static double Monotonic();
    // The boot Monotonic counts from; empty when unknown (see IClock::BootId).
    static std::string BootId();
};

}  // namespace engine
