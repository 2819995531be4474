#pragma once

#include <cstdint>
#include <string>

namespace engine {

// An instant with the UTC offset it is read in: UTC itself, or a local time zone's offset at that instant.
// Calendar fields read the wall clock at that offset, so a local time pushed past midnight by AddMinutes wraps to
// the next day's hours. Arithmetic keeps the offset (wall-clock arithmetic).
class DateTime {
public:
    DateTime() = default;
    // Seconds since 2000-01-01 00:00 UTC (fractional), read at `utcOffsetMinutes` (0: UTC).
    static DateTime FromSecondsSince2000Utc(double seconds, int utcOffsetMinutes = 0, bool local = false);
    static DateTime Utc(int year, int month, int day, int hour, int minute, double second = 0);
    // A wall-clock time in a zone `utcOffsetMinutes` east of UTC.
    static DateTime Local(int year, int month, int day, int hour, int minute, double second, int utcOffsetMinutes);

    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;   // 0..23
    int Minute() const;
    int Second() const;
    // The instant, whatever the offset: seconds since 2000-01-01 00:00 UTC, fractional.
    double SecondsSince2000Utc() const { return _utcSeconds; }
    int UtcOffsetMinutes() const { return _offsetMinutes; }
    bool IsLocal() const { return _local; }
    DateTime ToUtc() const { return FromSecondsSince2000Utc(_utcSeconds); }
    // "2024-05-01T12:30:05.250Z", or with the offset ("+03:00") for a local time.
    std::string ToIso8601() const;

    // Instants compare by their UTC seconds.
    bool operator==(const DateTime& o) const { return _utcSeconds == o._utcSeconds; }
    auto operator<=>(const DateTime& o) const { return _utcSeconds <=> o._utcSeconds; }

private:
    struct Civil {
        int year, month, day, hour, minute, second;
        double fraction;
    };
    Civil Fields() const;
    static double CivilToSeconds(int year, int month, int day, int hour, int minute, double second);

    double _utcSeconds = 0;
    int _offsetMinutes = 0;
    bool _local = false;
};

}  // namespace engine
