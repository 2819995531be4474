/*
 * Searches an enumeration's value and name pairs in either direction, and cuts the macro's
 * stringized list into the names that Make pairs with values by position.
 */
#include "engine/Core/EnumNames.h"

namespace engine {

const std::string* EnumInfo::NameOf(long long value) const {
    for (auto& [v, name] : _entries) {
        // Points into the table itself; when names share a value, the first declared wins.
        if (v == value) return &name;
    }
    return nullptr;
}

std::optional<long long> EnumInfo::ValueOf(std::string_view name) const {
    for (auto& [v, n] : _entries) {
        if (n == name) return v;
    }
    return std::nullopt;
}

std::vector<std::string> EnumInfo::SplitNames(std::string_view names) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= names.size()) {
        size_t comma = names.find(',', start);
        std::string_view part = names.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        size_t b = part.find_first_not_of(" \t\n");
        size_t e = part.find_last_not_of(" \t\n");
        // Blank parts are dropped, so an empty list yields no names; " B" has b = e = 1 and yields
        // "B".
        if (b != std::string_view::npos) out.emplace_back(part.substr(b, e - b + 1));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace engine
