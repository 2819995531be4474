/*
 * Checks calendar arithmetic in DateTime, the real SystemClock and the fake clock behind the
 * static Clock calls. A DateTime is an instant plus a zone offset: the calendar fields follow the
 * offset, while equality and the seconds since 2000 do not. The fake clock stands still through
 * frames until a test advances it or sets clockFollowsFrames.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/Services/Clock.h"
#include "engine/Services/DateTime.h"
#include "engine/Services/SystemClock.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

TEST(DateTime, CalendarFieldsAndMinuteArithmetic) {
    struct Row {
        const char* name;
        DateTime time;
        int year, month, day, hour, minute;
    };
    // 23:50 at UTC+3. Adding 25 minutes gives 00:15 on 1 April locally, which is 21:15 on 31 March
    // in UTC, so the two rows built from it differ in day and month.
    const DateTime lateEvening = DateTime::Local(2024, 3, 31, 23, 50, 0, 180);
    // The west-of-UTC row starts at 01:00 UTC and goes back 300 minutes to 20:00 the day before.
    // For -0.5 seconds the fields must round down; cutting towards zero would give 2000-01-01
    // 00:00.
    const Row rows[] = {
        {"the epoch", DateTime::FromSecondsSince2000Utc(0), 2000, 1, 1, 0, 0},
        {"a leap day", DateTime::Utc(2024, 2, 29, 12, 5), 2024, 2, 29, 12, 5},
        {"local wraps at 24 h", lateEvening.AddMinutes(25), 2024, 4, 1, 0, 15},
        {"the same instant in UTC", lateEvening.AddMinutes(25).ToUtc(), 2024, 3, 31, 21, 15},
        {"minus minutes across new year", DateTime::Utc(2025, 1, 1, 0, 10).AddMinutes(-20), 2024, 12, 31, 23, 50},
        {"a zone west of UTC", DateTime::FromSecondsSince2000Utc(3600, -300, true), 1999, 12, 31, 20, 0},
        {"before 2000", DateTime::FromSecondsSince2000Utc(-0.5), 1999, 12, 31, 23, 59},
        {"a long pause", DateTime::Utc(2024, 1, 1, 10, 0).AddMinutes(60 * 24 * 40 + 1), 2024, 2, 10, 10, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.time.Year(), row.year);
        EXPECT_EQ(row.time.Month(), row.month);
        EXPECT_EQ(row.time.Day(), row.day);
        EXPECT_EQ(row.time.Hour(), row.hour);
        EXPECT_EQ(row.time.Minute(), row.minute);
    }
}

TEST(DateTime, SecondsSince2000AreTheInstantWhateverTheZone) {
    DateTime utc = DateTime::Utc(2000, 1, 2, 0, 0, 1.25);
    // One whole day is 86400 seconds, plus 1.25.
    EXPECT_DOUBLE_EQ(utc.SecondsSince2000Utc(), 86401.25);
    DateTime local = DateTime::Local(2000, 1, 2, 3, 0, 1.25, 180);
    EXPECT_DOUBLE_EQ(local.SecondsSince2000Utc(), 86401.25);
    EXPECT_EQ(local, utc);
    EXPECT_EQ(local.ToIso8601(), "2000-01-02T03:00:01.250+03:00");
    EXPECT_EQ(utc.ToIso8601(), "2000-01-02T00:00:01.250Z");
}

TEST(SystemClock, LocalAndUtcAreOneInstantAndTheSteadyClockAdvances) {
    SystemClock clock;
    DateTime utc = clock.UtcNow();
    DateTime local = clock.LocalNow();
    // The two times come from separate readings, so they agree only within a tolerance.
    EXPECT_NEAR(local.SecondsSince2000Utc(), utc.SecondsSince2000Utc(), 5.0);
    EXPECT_GT(utc.Year(), 2020);
    double before = clock.Monotonic();
    EXPECT_GE(clock.Monotonic(), before);
}

TEST(SystemClock, LocalTimeFollowsTheTimeZoneRules) {
    const char* saved = std::getenv("TZ");
    // Copied because the setenv call may invalidate the pointer getenv returned.
    std::string previous = saved ? saved : "";
    ::setenv("TZ", "XYZ-3", 1);  // POSIX form: three hours east of UTC
    ::tzset();
    DateTime local = SystemClock().LocalNow();
    // A variable that was not set has to be removed again, since a set but empty TZ is a different
    // state. The zone is put back before the checks, and tzset makes the C library take it up.
    if (saved) {
        ::setenv("TZ", previous.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
    EXPECT_TRUE(local.IsLocal());
    EXPECT_EQ(local.UtcOffsetMinutes(), 180);
    // The modulo covers the change of day: 22:00 UTC is 01:00 local.
    EXPECT_EQ(local.Hour(), (local.ToUtc().Hour() + 3) % 24);
}

class FakeClocks : public testing_support::HeadlessEngine {};

TEST_F(FakeClocks, TheClockMovesOnlyWhenToldOrWithFramesWhenAsked) {
    DateTime start = Clock::UtcNow();
    Step(10);
    EXPECT_EQ(Clock::UtcNow(), start);
    services.clock->Advance(90);
    EXPECT_EQ(Clock::UtcNow(), start.AddMinutes(1.5));
    EXPECT_DOUBLE_EQ(Clock::Monotonic(), 90);

    services.clockFollowsFrames = true;
    Step(50);
    // 90 seconds by hand plus 50 frames of 0.02 seconds make 91; the tolerance absorbs rounding in
    // the summed frame times.
    EXPECT_NEAR(Clock::UtcNow().SecondsSince2000Utc() - start.SecondsSince2000Utc(), 91.0, 1e-4);
    EXPECT_EQ(Clock::LocalNow().Hour(), (Clock::UtcNow().Hour() + 3) % 24);
}

TEST_F(FakeClocks, TheClockCarriesOnAcrossARestart) {
    services.clock->Advance(600);
    DateTime before = Clock::UtcNow();
    Restart();
    EXPECT_EQ(Clock::UtcNow(), before);
}

}  // namespace
