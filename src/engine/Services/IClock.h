#pragma once

#include <string>

#include "engine/Services/DateTime.h"

namespace engine {

// The wall clock and a steady clock; injectable so tests decide what time it is.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    // The same instant read in the device's time zone, with that zone's offset at this instant.
    virtual DateTime LocalNow() const = 0;
    // Steady seconds since the device booted, time asleep included; never goes back and ignores changes to the
    // wall clock. A process started again within one boot reads on from where its predecessor's clock stood.
    virtual double Monotonic() const = 0;
    // Names the boot that Monotonic counts from, so a stored steady reading can be told from one of an earlier
    // boot. Empty when unknown: then no steady reading may be compared across processes.
    virtual std::string BootId() const { return {}; }
};

}  // namespace engine
