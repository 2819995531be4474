#pragma once

#include "engine/Services/DateTime.h"

namespace engine {

// The wall clock and a steady clock; injectable so tests decide what time it is.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    // The same instant read in the device's time zone, with that zone's offset at this instant.
    virtual DateTime LocalNow() const = 0;
    // Steady seconds from an arbitrary start; never goes back.
    virtual double Monotonic() const = 0;
};

}  // namespace engine
