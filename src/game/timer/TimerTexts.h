#pragma once

#include <string>

namespace Tolmar::Timer {

// The timer's clock texts, shared by its panels and pickers.

// A rest time in minutes as minutes and seconds, "19:59"; the minutes keep at least two digits, and negative
// seconds (a rest just below zero) read ":00".
std::string RestTimeText(float restMinutes);
// Hours and minutes, each with two digits: "01:00", "00:45".
std::string HoursMinutesText(int hours, int minutes);
// The local clock time `minutes` from now, "00:05" at 23:50 for 15 minutes.
std::string FinishTimeText(int minutes);

}  // namespace Tolmar::Timer
