#pragma once

#include <string_view>

namespace Tolmar::Timer {

// The word for a digit 1 to 9 in a device language ("ru", "en", "fr", "de", "es", "it"); any other language reads
// the English word, so a parent can always read the task. Empty for a digit outside 1 to 9.
std::string_view NumberWord(std::string_view language, int digit);

}  // namespace Tolmar::Timer
