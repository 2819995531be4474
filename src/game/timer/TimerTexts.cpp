/*
 * Turns the timer's times into zero-padded text in two parts; FinishTimeText adds the minutes to
 * the local clock and lets HoursMinutesText format the result.
 */
#include "game/timer/TimerTexts.h"

#include <cstdio>

#include "engine/Services/Clock.h"

namespace Tolmar::Timer {

namespace {
constexpr float kSecondsPerMinute = 60;
}

std::string RestTimeText(float restMinutes) {
    int minutes = static_cast<int>(restMinutes);
    // The casts cut towards zero: 19.5 gives 19 and 30, so "19:30", while -0.25 gives 0 and -15,
    // which the next branch prints as "00:00".
    int seconds = static_cast<int>((restMinutes - static_cast<float>(minutes)) * kSecondsPerMinute);
    char text[32];
    if (seconds < 0) {
        std::snprintf(text, sizeof text, "%02d:00", minutes);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    }
    return text;
}

std::string HoursMinutesText(int hours, int minutes) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
    return text;
}

std::string FinishTimeText(int minutes) {
    engine::DateTime finish = engine::Clock::LocalNow().AddMinutes(minutes);
    return HoursMinutesText(finish.Hour(), finish.Minute());
}

}  // namespace Tolmar::Timer
