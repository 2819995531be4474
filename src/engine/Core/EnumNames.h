#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The declared names of one enumeration, both ways. Built from the enumeration's listing by ENGINE_ENUM_NAMES.
class EnumInfo {
public:
    template <class E>
    static EnumInfo Make(std::span<const E> values, std::string_view names) {
        EnumInfo info;
        std::vector<std::string> split = SplitNames(names);
        for (size_t i = 0; i < values.size() && i < split.size(); ++i) {
            info._entries.emplace_back(static_cast<long long>(values[i]), std::move(split[i]));
        }
        return info;
    }
    const std::string* NameOf(long long value) const;
    std::optional<long long> ValueOf(std::string_view name) const;
    const std::vector<std::pair<long long, std::string>>& Entries() const { return _entries; }

private:
    static std::vector<std::string> SplitNames(std::string_view names);
    std::vector<std::pair<long long, std::string>> _entries;
};

// Declares the name table of enumeration E; write it after the enumeration, in the same namespace, listing every
// value name: ENGINE_ENUM_NAMES(TypeLog, Error, Success, Warn, Default, CustomLog_1). An enumeration without values
// is written ENGINE_ENUM_NAMES(E): the trailing E{} keeps the array non-empty and is left out of the table.
#define ENGINE_ENUM_NAMES(E, ...)                                                     \
    inline const ::engine::EnumInfo& EngineEnumInfo(E) {                              \
        static const ::engine::EnumInfo info = [] {                                   \
            using enum E;                                                             \
            static constexpr E values[] = {__VA_ARGS__ __VA_OPT__(, ) E{}};           \
            std::span<const E> named(values, std::size(values) - 1);                  \
            return ::engine::EnumInfo::Make<E>(named, #__VA_ARGS__);                  \
        }();                                                                          \
        return info;                                                                  \
    }

template <class E>
const EnumInfo& EnumInfoOf() {
    return EngineEnumInfo(E{});
}

// The declared name, or the decimal number as text for a value with no name.
template <class E>
std::string EnumName(E value) {
    const std::string* name = EnumInfoOf<E>().NameOf(static_cast<long long>(value));
    return name ? *name : std::to_string(static_cast<long long>(value));
}

// Exact, case-sensitive names only; numbers are never accepted.
template <class E>
std::optional<E> TryParseEnum(std::string_view text) {
    auto v = EnumInfoOf<E>().ValueOf(text);
    if (!v) return std::nullopt;
    return static_cast<E>(*v);
}

template <class E>
E ParseEnum(std::string_view text, E fallback) {
    auto v = TryParseEnum<E>(text);
    return v ? *v : fallback;
}

// Every declared value, in declaration order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    for (auto& [value, name] : EnumInfoOf<E>().Entries()) out.push_back(static_cast<E>(value));
    return out;
}

}  // namespace engine
