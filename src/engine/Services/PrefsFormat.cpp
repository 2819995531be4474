/*
 * Converts the preference map to and from a JSON object with one member for each value type, whose
 * members are the keys. Serialize sorts values into sections by their type; Parse reads each
 * section through ReadSection and Convert, and rebuilds the map. Most mismatches refuse the whole
 * text, but a lost float costs only its own key and is reported through the dropped list.
 */
#include "engine/Services/PrefsFormat.h"

#include <limits>

#include "engine/Services/JsonText.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The position is the section number used by Convert, SectionOf and ReadSection, so the order must
// match the cases there.
constexpr const char* kSections[] = {"int", "float", "string"};

// Checks one value of a section and converts it; nullopt when it doesn't fit that section's type.
std::optional<PrefValue> Convert(int section, const Json& value) {
    switch (section) {
        case 0:
            if (!value.is_number_integer()) return std::nullopt;
            // Tested before the signed read below, where 18446744073709551615 would turn into -1
            // and pass as a valid int.
            if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max()))
                return std::nullopt;
            if (value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                value.get<int64_t>() > std::numeric_limits<int32_t>::max())
                return std::nullopt;
            return PrefValue(static_cast<int32_t>(value.get<int64_t>()));
        case 1: {
            // Whole numbers are accepted too, so 3 in this section reads as 3.0.
            std::optional<float> number = FiniteFloat(value);
            if (!number) return std::nullopt;
            return PrefValue(*number);
        }
        default:
            if (!value.is_string()) return std::nullopt;
            return PrefValue(value.get<std::string>());
    }
}

int SectionOf(std::string_view name) {
    for (int i = 0; i < 3; ++i) {
        if (name == kSections[i]) return i;
    }
    return -1;
}

// A float the game can never have stored: what an earlier build wrote for infinity, or a number beyond the range.
bool IsLostFloat(const Json& value) {
    // The library writes infinity and NaN as null. A number such as 1e39 parses as a double and is
    // caught here, while 1e400 already fails the parse of the whole text.
    return value.is_null() || (value.is_number() && !FiniteFloat(value));
}

bool ReadSection(int section, const Json& members, PrefMap& out, std::string& error,
                 std::vector<std::string>* dropped) {
    const std::string name = kSections[section];
    if (!members.is_object()) {
        error = "\"" + name + "\" is not an object";
        return false;
    }
    for (const auto& [key, value] : members.items()) {
        // Must come before Convert, which would refuse such a value and with it the whole text.
        // Null in another section is still an error.
        if (section == 1 && IsLostFloat(value)) {
            if (dropped) dropped->push_back("\"" + key + "\": " + value.dump() + " is not a float");
            continue;
        }
        auto converted = Convert(section, value);
        if (!converted) {
            error = "\"" + name + "\" value of \"" + key + "\" has the wrong type";
            return false;
        }
        // The parser has already merged repeated keys within one object, so a clash here means the
        // key also stands in another section.
        if (!out.emplace(key, std::move(*converted)).second) {
            error = "key \"" + key + "\" is stored under two types";
            return false;
        }
    }
    return true;
}

}  // namespace

std::string PrefsFormat::Serialize(const PrefMap& values) {
    // All three sections are written even when empty.
    Json root = {{"int", Json::object()}, {"float", Json::object()}, {"string", Json::object()}};
    for (const auto& [key, value] : values) {
        std::visit(
            [&, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>) root["int"][key] = v;
                // Widening to double is exact, so the same float comes back: 0.1f is written as
                // 0.10000000149011612.
                if constexpr (std::is_same_v<T, float>) root["float"][key] = static_cast<double>(v);
                if constexpr (std::is_same_v<T, std::string>) root["string"][key] = v;
            },
            value);
    }
    // Invalid UTF-8 in a stored text is written as U+FFFD rather than failing the whole save.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<PrefMap> PrefsFormat::Parse(std::string_view text, std::string& error,
                                          std::vector<std::string>* dropped) {
    JsonTextError problem;
    std::optional<Json> parsed = ParseJsonText<Json>(text, problem);
    if (!parsed) {
        error = problem.Describe();
        return std::nullopt;
    }
    const Json& root = *parsed;
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    // Filled section by section and returned only if all succeed. A missing section is no error,
    // so "{}" gives an empty map.
    PrefMap values;
    for (const auto& [name, members] : root.items()) {
        int section = SectionOf(name);
        if (section < 0) {
            error = "unknown member \"" + name + "\"";
            return std::nullopt;
        }
        if (!ReadSection(section, members, values, error, dropped)) return std::nullopt;
    }
    return values;
}

}  // namespace engine
