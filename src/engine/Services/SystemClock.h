#pragma once

#include <string>

#include "engine/Services/IClock.h"

namespace engine {

// The machine's clocks; the local offset comes from the C library's time-zone rules (TZ, /etc/localtime). The
// steady clock counts from boot with suspended time included (CLOCK_BOOTTIME), and the boot is the kernel's
// random boot id.
class SystemClock : public IClock {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double Monotonic() const override;
    std::string BootId() const override;
};

}  // namespace engine
