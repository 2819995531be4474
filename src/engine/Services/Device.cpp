/*
 * Answers device questions through the running engine's DeviceService and the environment. A
 * language override wins over the environment, and both go through MapLanguage, so callers see
 * only the short codes or "other".
 */
#include "engine/Services/Device.h"

#include <cctype>
#include <cstdlib>

#include "engine/Services/DeviceService.h"

namespace engine {

bool Device::Vibrate(int milliseconds) {
    return Engine::Current().Get<DeviceService>().Vibrate(milliseconds);
}

std::string Device::Language() {
    const std::string& chosen = Engine::Current().Get<DeviceService>().LanguageOverride();
    if (!chosen.empty()) return MapLanguage(chosen);
    return LanguageFrom([](const char* name) { return std::getenv(name); });
}

std::string Device::LanguageFrom(const std::function<const char*(const char*)>& getenv) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        // The first non-empty variable decides, even when its language isn't known: LANGUAGE=pt
        // with LANG=ru_RU gives "other".
        if (value && *value) return MapLanguage(value);
    }
    return "other";
}

std::string Device::MapLanguage(std::string_view tag) {
    if (tag.size() < 2) return "other";
    // Only the first two characters count, so "de:en" gives "de". The unsigned cast is needed
    // because tolower() doesn't accept negative char values.
    std::string code{static_cast<char>(std::tolower(static_cast<unsigned char>(tag[0]))),
                     static_cast<char>(std::tolower(static_cast<unsigned char>(tag[1])))};
    for (const char* known : {"ru", "en", "fr", "de", "es", "it"}) {
        if (code == known) return code;
    }
    return "other";
}

}  // namespace engine
