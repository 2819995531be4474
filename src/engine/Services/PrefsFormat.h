#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One stored preference; a key holds exactly one of these types.
using PrefValue = std::variant<int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The text form of the preferences: typed JSON maps, {"int": {...}, "float": {...}, "string": {...}}.
class PrefsFormat {
public:
    static std::string Serialize(const PrefMap& values);
    // The values, or nullopt with `error` naming what is wrong (syntax with its line, a member of the wrong
    // type, an unknown member, a key stored under two types).
    static std::optional<PrefMap> Parse(std::string_view text, std::string& error);
};

}  // namespace engine
