/*
 * Writes each timer moment to the preferences as a wall-clock minute and a steady-clock second,
 * and measures elapsed time from whichever can still be used. Reads try the steady stamp first and
 * fall back to the wall minute when the boot id differs or the text does not parse. The start and
 * pause stamps share one boot id, so writing either marks both as taken in this boot. AdoptBoot
 * therefore has to run before the first new stamp after a reboot.
 */
#include "game/timer/TimerClock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Services/Clock.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Utils/BaseExtensions.h"
#include "game/timer/BlockTimer.h"

namespace Tolmar::Timer {

namespace {

constexpr double kSecondsPerMinute = 60;

int CurrentWholeMinute() {
    return static_cast<int>(Core::BaseExtensions::GetCurrentTimeMinut());
}

// Steady seconds are stored as text: a float preference would lose whole seconds after some months of uptime.
void StoreSteadyNow(std::string_view key, double offsetSeconds = 0) {
    char text[64];
    // An offset moves the stamp into the past and may make it negative: at steady second 100 an
    // offset of 300 stores "-200.000", and a read at 160 then gives 360 seconds.
    std::snprintf(text, sizeof text, "%.3f", engine::Clock::Monotonic() - offsetSeconds);
    engine::PlayerPrefs::SetString(key, text);
    engine::PlayerPrefs::SetString(BlockTimer::TIMER_BOOT_ID, engine::Clock::BootId());
}

}  // namespace

void TimerClock::StampStart() {
    engine::PlayerPrefs::SetInt(BlockTimer::TIMER_START_TIME, CurrentWholeMinute());
    StoreSteadyNow(BlockTimer::TIMER_STEADY_STARTED);
}

void TimerClock::StampPause() {
    engine::PlayerPrefs::SetInt(BlockTimer::ON_PAUSE_TIME, CurrentWholeMinute());
    StoreSteadyNow(BlockTimer::TIMER_STEADY_PAUSE);
}

std::optional<double> TimerClock::SecondsSinceStart() {
    // The wall minute's key alone decides whether there is a start; a steady stamp left without it
    // is ignored.
    if (!engine::PlayerPrefs::HasKey(BlockTimer::TIMER_START_TIME)) return std::nullopt;
    if (auto steady = SteadyStamp(BlockTimer::TIMER_STEADY_STARTED)) return engine::Clock::Monotonic() - *steady;
    return WallSecondsSinceStart(engine::PlayerPrefs::GetInt(BlockTimer::TIMER_START_TIME));
}

double TimerClock::MinutesSincePause() {
    if (engine::PlayerPrefs::HasKey(BlockTimer::ON_PAUSE_TIME)) {
        if (auto steady = SteadyStamp(BlockTimer::TIMER_STEADY_PAUSE)) {
            return (engine::Clock::Monotonic() - *steady) / kSecondsPerMinute;
        }
    }
    int pause = engine::PlayerPrefs::GetInt(BlockTimer::ON_PAUSE_TIME, CurrentWholeMinute());
    return Core::BaseExtensions::GetCurrentTimeMinut() - pause;
}

void TimerClock::AdoptBoot(double periodSeconds) {
    if (engine::Clock::BootId().empty() || SameBoot()) return;
    if (engine::PlayerPrefs::HasKey(BlockTimer::TIMER_START_TIME)) {
        double since = WallSecondsSinceStart(engine::PlayerPrefs::GetInt(BlockTimer::TIMER_START_TIME));
        // A clock set back gives a negative value, raised to 0; 9000 s against a period of 1800 s
        // becomes 1800. The inner max keeps the upper bound from falling below 0, which std::clamp
        // requires.
        StoreSteadyNow(BlockTimer::TIMER_STEADY_STARTED, std::clamp(since, 0.0, std::max(periodSeconds, 0.0)));
    }
    // Runs even without a stored start, so the new boot id is recorded and a second call in this
    // boot returns early.
    StampPause();
    engine::PlayerPrefs::Save();
}

bool TimerClock::SameBoot() {
    std::string boot = engine::Clock::BootId();
    // An empty boot id matches nothing, which leaves the wall clock in charge.
    return !boot.empty() && engine::PlayerPrefs::GetString(BlockTimer::TIMER_BOOT_ID) == boot;
}

std::optional<double> TimerClock::SteadyStamp(std::string_view key) {
    if (!SameBoot()) return std::nullopt;
    std::string text = engine::PlayerPrefs::GetString(key);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number, and isfinite is needed because from_chars also accepts
    // "inf" and "nan".
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double TimerClock::WallSecondsSinceStart(int startedMinute) {
    // The start lost its seconds when stored: started at 12:00:40 and read at 12:01:10, this gives
    // 70, not 30.
    return Core::BaseExtensions::GetCurrentTimeSec() - static_cast<double>(startedMinute) * kSecondsPerMinute;
}

}  // namespace Tolmar::Timer
