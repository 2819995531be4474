#pragma once

#include "engine/Services/IClock.h"

namespace engine {

// The machine's clocks; the local offset comes from the C library's time-zone rules (TZ, /etc/localtime).
class SystemClock : public IClock {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double Monotonic() const override;
};

}  // namespace engine
