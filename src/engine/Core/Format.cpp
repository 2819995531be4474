/*
 * Turns floating-point numbers into short text and fills indexed placeholders in a pattern. The
 * Format template runs each argument through a ToInvariant overload first, so FormatIndexed works
 * on finished strings only. The float overload widens to double and shares that path, which is why
 * the double version keeps no more than float precision.
 */
#include "engine/Core/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string ToInvariant(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest of up to 7 significant digits that reads back as the same float.
    char buf[32];
    // Comparing as floats lets 0.1f stop at one digit with "0.1" instead of exposing the widened
    // 0.100000001. If seven digits still do not read back equal, the seven-digit text stays.
    for (int precision = 1; precision <= 7; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, value);
        if (static_cast<float>(std::strtod(buf, nullptr)) == static_cast<float>(value)) break;
    }
    std::string s(buf);
    // %g may use an exponent; the invariant format writes plain digits for the game's ranges.
    if (s.find('e') != std::string::npos && std::fabs(value) >= 1e-5 && std::fabs(value) < 1e15) {
        // Low precision brings exponents even to small integers: 100 passes at precision 1 as
        // "1e+02", becomes "100.0000000" here, and is trimmed to "100". The decimal point stops
        // the zero trimming before it reaches the integer part.
        std::snprintf(buf, sizeof buf, "%.7f", value);
        s = buf;
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // Negative zero prints as "-0".
    if (s == "-0") s = "0";
    return s;
}

std::string ToInvariant(float value) { return ToInvariant(static_cast<double>(value)); }

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            size_t close = pattern.find('}', i);
            // An unclosed brace makes the rest of the pattern literal.
            if (close == std::string_view::npos) {
                out += pattern.substr(i);
                break;
            }
            std::string index(pattern.substr(i + 1, close - i - 1));
            char* end = nullptr;
            long n = std::strtol(index.c_str(), &end, 10);
            // The empty test matters because strtol gives 0 for "", which would turn "{}" into
            // argument 0. Trailing text, as in "{0:x}", or an index out of range leaves the
            // placeholder in the output unchanged.
            if (!index.empty() && *end == '\0' && n >= 0 && static_cast<size_t>(n) < args.size()) {
                out += args[n];
            } else {
                out += pattern.substr(i, close - i + 1);
            }
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
