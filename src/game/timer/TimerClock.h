#pragma once

#include <optional>
#include <string_view>

namespace Tolmar::Timer {

// The timer's moments in the stored preferences. Each is kept twice: in whole minutes of the wall clock since
// 2000-01-01 00:00 UTC ("TimerStarted", "OnPauseTime"), and in seconds of the steady clock together with the boot
// they were taken in ("TimerSteadyStarted", "TimerSteadyPause", "TimerBootId"). Within that boot the steady clock
// measures the time since, so a device clock moved forward or back neither lengthens nor shortens play; after a
// reboot only the wall clock is left to decide.
class TimerClock {
public:
    // "TimerStarted" := the current whole minute, and its steady twin.
    static void StampStart();
    // "OnPauseTime" := the current whole minute, and its steady twin.
    static void StampPause();
    // Seconds since the stored start, or nullopt without one. By the wall clock it counts from the stored whole
    // minute, so it may be negative when the device's clock was set back.
    static std::optional<double> SecondsSinceStart();
    // Minutes since the stored pause record; without one, since the start of the current minute.
    static double MinutesSincePause();
    // Puts stamps of another boot onto this boot's steady clock, once at load: the start as far back as the wall
    // clock says, within [0, `periodSeconds`], and the pause record at now. Flushes.
    static void AdoptBoot(double periodSeconds);

private:
    static bool SameBoot();
    static std::optional<double> SteadyStamp(std::string_view key);
    static double WallSecondsSinceStart(int startedMinute);
};

}  // namespace Tolmar::Timer
