#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One stored preference; a key holds exactly one of these types.
using PrefValue = std::variant<int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The text form of the preferences: typed JSON maps, {"int": {...}, "float": {...}, "string": {...}}.
class PrefsFormat {
public:
    static std::string Serialize(const PrefMap& values);
    // The values, or nullopt with `error` naming what is wrong (syntax with its line, a number too large for any
    // type, a member of the wrong type, an unknown member, a key stored under two types). A float that is null or
    // beyond the float range has no value a game could have stored: its key is left out, with a line in `dropped`,
    // and the rest is kept.
    static std::optional<PrefMap> Parse(std::string_view text, std::string& error,
                                        std::vector<std::string>* dropped = nullptr);
};

}  // namespace engine
