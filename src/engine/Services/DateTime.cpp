/*
 * Converts between calendar fields and a count of seconds from 2000-01-01 UTC. Utc and Local turn
 * fields into that count; Fields adds the offset and turns it back for the getters and ToIso8601.
 * The stored seconds are UTC, and the offset only affects how they are read.
 */
#include "engine/Services/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Days from 2000-01-01 to a proleptic Gregorian date; the era arithmetic is H. Hinnant's days_from_civil.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years start in March here, which puts the leap day last: 2000-01-01 counts as year 1999, day
    // 306.
    y -= m <= 2;
    // Subtracting 399 makes negative years round down, since integer division rounds towards zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 2000-01-01 this is 4 * 146097 + 146037 = 730425, which the two constants bring to 0.
    return era * 146097 + doe - 719468 - 10957;
}

// Undoes DaysFromCivil. Day 0 gives era 4, doe 146037, yoe 399, doy 306 and mp 10, so January 1;
// the year then goes from 1999 to 2000 because January belongs to the March year before.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days + 10957 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

}  // namespace

DateTime DateTime::FromSecondsSince2000Utc(double seconds, int utcOffsetMinutes, bool local) {
    DateTime t;
    t._utcSeconds = seconds;
    t._offsetMinutes = utcOffsetMinutes;
    t._local = local;
    return t;
}

double DateTime::CivilToSeconds(int year, int month, int day, int hour, int minute, double second) {
    return static_cast<double>(DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60) + second;
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, double second) {
    return FromSecondsSince2000Utc(CivilToSeconds(year, month, day, hour, minute, second));
}

DateTime DateTime::Local(int year, int month, int day, int hour, int minute, double second, int utcOffsetMinutes) {
    double wall = CivilToSeconds(year, month, day, hour, minute, second);
    // 10:00 at offset 180 is stored as 07:00 UTC.
    return FromSecondsSince2000Utc(wall - utcOffsetMinutes * 60.0, utcOffsetMinutes, true);
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddSeconds(minutes * 60.0);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return FromSecondsSince2000Utc(_utcSeconds + seconds, _offsetMinutes, _local);
}

DateTime::Civil DateTime::Fields() const {
    double wall = _utcSeconds + _offsetMinutes * 60.0;
    double whole = std::floor(wall);
    auto total = static_cast<int64_t>(whole);
    // Rounds down for times before 2000 so that inDay stays in 0..86399: total -1 gives day -1 and
    // inDay 86399, which is 1999-12-31 23:59:59.
    int64_t days = total >= 0 ? total / kSecondsPerDay : -((-total + kSecondsPerDay - 1) / kSecondsPerDay);
    int64_t inDay = total - days * kSecondsPerDay;
    Civil c{};
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(inDay / 3600);
    c.minute = static_cast<int>(inDay / 60 % 60);
    c.second = static_cast<int>(inDay % 60);
    c.fraction = wall - whole;
    return c;
}

int DateTime::Year() const {
    return Fields().year;
}
int DateTime::Month() const {
    return Fields().month;
}
int DateTime::Day() const {
    return Fields().day;
}
int DateTime::Hour() const {
    return Fields().hour;
}
int DateTime::Minute() const {
    return Fields().minute;
}
int DateTime::Second() const {
    return Fields().second;
}

std::string DateTime::ToIso8601() const {
    Civil c = Fields();
    // Milliseconds are cut, not rounded, so the seconds need no carry. The cap covers a fraction
    // of 1.0, which a tiny negative wall time can give after the floor and subtraction.
    int millis = std::min(999, static_cast<int>(c.fraction * 1000.0));
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", c.year, c.month, c.day, c.hour,
                          c.minute, c.second, millis);
    if (!_local) {
        std::snprintf(buf + n, sizeof buf - n, "Z");
    } else {
        int off = std::abs(_offsetMinutes);
        // The sign is printed apart from the digits: -30 / 60 is 0 and would lose it, while this
        // gives "-00:30".
        std::snprintf(buf + n, sizeof buf - n, "%c%02d:%02d", _offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
    }
    return buf;
}

}  // namespace engine
