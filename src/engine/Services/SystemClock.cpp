#include "engine/Services/SystemClock.h"

#include <chrono>
#include <ctime>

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
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    return DateTime::FromSecondsSince2000Utc(UnixNow() - kUnixTo2000);
}

DateTime SystemClock::LocalNow() const {
    double now = UnixNow();
    return DateTime::FromSecondsSince2000Utc(now - kUnixTo2000, LocalOffsetMinutes(now), true);
}

double SystemClock::Monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
