#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Invariant-culture text of a value: floats in their shortest form up to 7 significant digits with '.',
// bools as "True"/"False", integers in decimal.
std::string ToInvariant(double value);
std::string ToInvariant(float value);
inline std::string ToInvariant(bool value) { return value ? "True" : "False"; }
inline std::string ToInvariant(const std::string& value) { return value; }
inline std::string ToInvariant(std::string_view value) { return std::string(value); }
inline std::string ToInvariant(const char* value) { return value; }
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
std::string ToInvariant(T value) {
    return std::to_string(value);
}

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args);

// Format("{0} %", 75) -> "75 %". Placeholders {0}..{9}; "{{" and "}}" are literal braces.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatIndexed(pattern, std::vector<std::string>{ToInvariant(args)...});
}

}  // namespace engine
