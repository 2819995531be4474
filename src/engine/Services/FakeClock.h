#pragma once

#include <string>

#include "engine/Services/IClock.h"

namespace engine {

// A clock that moves only when told. It starts at 2024-01-01 10:00 UTC, in a zone 3 hours east of UTC, with the
// steady clock at 0 in the boot "boot-1".
class FakeClock : public IClock {
public:
    DateTime UtcNow() const override { return DateTime::FromSecondsSince2000Utc(_utcSeconds); }
    DateTime LocalNow() const override { return DateTime::FromSecondsSince2000Utc(_utcSeconds, _offsetMinutes, true); }
    double Monotonic() const override { return _monotonic; }
    std::string BootId() const override { return "boot-" + std::to_string(_boot); }

    // Moves the wall clock and the steady clock together.
    void Advance(double seconds) {
        _utcSeconds += seconds;
        _monotonic += seconds;
    }
    // Sets the wall clock only (a user changing the device time); the steady clock is unaffected.
    void SetUtc(DateTime utc) { _utcSeconds = utc.SecondsSince2000Utc(); }
    void SetUtcOffsetMinutes(int minutes) { _offsetMinutes = minutes; }
    // A new boot: the steady clock starts again at 0 under a new boot id; the wall clock is kept.
    void Reboot() {
        _monotonic = 0;
        ++_boot;
    }

private:
    double _utcSeconds = DateTime::Utc(2024, 1, 1, 10, 0).SecondsSince2000Utc();
    int _offsetMinutes = 180;
    double _monotonic = 0;
    int _boot = 1;
};

}  // namespace engine
