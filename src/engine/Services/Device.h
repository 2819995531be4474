#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The device the game runs on.
struct Device {
    // False when the device can't vibrate (every desktop).
    static bool Vibrate(int milliseconds);
    // The system language as "ru", "en", "fr", "de", "es", "it" or "other": the settings' language if one is set,
    // else the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set.
    static std::string Language();
    // The same from any environment lookup (tests pass a table).
    static std::string LanguageFrom(const std::function<const char*(const char*)>& getenv);
    // A language tag ("ru_RU.UTF-8", "de:en", "RU") mapped to one of the codes above.
    static std::string MapLanguage(std::string_view tag);
};

}  // namespace engine
