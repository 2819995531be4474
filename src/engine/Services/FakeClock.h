#pragma once

#include "engine/Services/IClock.h"

namespace engine {

// A clock that moves only when told. It starts at 2024-01-01 10:00 UTC, in a zone 3 hours east of UTC, with the
// steady clock at 0.
class FakeClock : public IClock {
public:
    DateTime UtcNow() const override { return DateTime::FromSecondsSince2000Utc(_utcSeconds); }
    DateTime LocalNow() const override { return DateTime::FromSecondsSince2000Utc(_utcSeconds, _offsetMinutes, true); }
    double Monotonic() const override { return _monotonic; }

    // Moves the wall clock and the steady clock together.
    void Advance(double seconds) {
        _utcSeconds += seconds;
        _monotonic += seconds;
    }
    // Sets the wall clock only (a user changing the device time); the steady clock is unaffected.
    void SetUtc(DateTime utc) { _utcSeconds = utc.SecondsSince2000Utc(); }
    void SetUtcOffsetMinutes(int minutes) { _offsetMinutes = minutes; }

private:
    double _utcSeconds = DateTime::Utc(2024, 1, 1, 10, 0).SecondsSince2000Utc();
    int _offsetMinutes = 180;
    double _monotonic = 0;
};

}  // namespace engine
