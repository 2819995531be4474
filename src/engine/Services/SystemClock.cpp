/*
 * Reads wall time, the local offset, time since boot and the boot id from the system. Both
 * wall-clock methods shift Unix seconds to the 2000 epoch that DateTime is built from.
 */
#include "engine/Services/SystemClock.h"

#include <chrono>
#include <ctime>
#include <fstream>

namespace engine {

namespace {

// 1970-01-01 to 2000-01-01.
constexpr double kUnixTo2000 = 946684800.0;

double UnixNow() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

int LocalOffsetMinutes(double unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // When the conversion fails, local time falls back to UTC.
    if (!localtime_r(&t, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC and includes daylight saving at that instant: 19800
    // gives 330 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    return DateTime::FromSecondsSince2000Utc(UnixNow() - kUnixTo2000);
}

DateTime SystemClock::LocalNow() const {
    // One reading serves both the time and its offset, so the two cannot fall on different sides
    // of an offset change.
    double now = UnixNow();
    return DateTime::FromSecondsSince2000Utc(now - kUnixTo2000, LocalOffsetMinutes(now), true);
}

double SystemClock::Monotonic() const {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        // Used when the boot clock cannot be read; steady_clock has its own epoch, so its values
        // are not comparable with those of the boot clock.
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string SystemClock::BootId() const {
    // Fixed for the life of the boot, so it is read once.
    static const std::string id = [] {
        std::string line;
        std::ifstream in("/proc/sys/kernel/random/boot_id");
        std::getline(in, line);
        return line;
    }();
    return id;
}

}  // namespace engine
