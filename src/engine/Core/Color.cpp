/*
 * Blends colours and converts them to and from HTML notation. Names are first turned into their
 * hex text through a table, so both notations end in the same hex parser, and text that names no
 * colour gives an empty result rather than a default.
 */
#include "engine/Core/Color.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "engine/Core/Vec.h"

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kNamedColors{{
    {"aqua", "#00FFFF"},    {"black", "#000000"},  {"blue", "#0000FF"},      {"brown", "#A52A2A"},
    {"cyan", "#00FFFF"},    {"darkblue", "#0000A0"}, {"fuchsia", "#FF00FF"}, {"green", "#008000"},
    {"grey", "#808080"},    {"gray", "#808080"},   {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},
    {"magenta", "#FF00FF"}, {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#FFA500"},  {"purple", "#800080"}, {"red", "#FF0000"},       {"silver", "#C0C0C0"},
    {"teal", "#008080"},    {"white", "#FFFFFF"},  {"yellow", "#FFFF00"},
}};

// Returns -1 for a character that is no hex digit, which makes ParseHex give up.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
    std::array<int, 8> d{};
    for (size_t i = 0; i < hex.size(); ++i) {
        d[i] = HexDigit(hex[i]);
        if (d[i] < 0) return std::nullopt;
    }
    // Times 17 repeats the digit: A is 10, 10 * 17 = 170, the same as AA.
    auto shortChannel = [&](int i) { return (d[i] * 17) / 255.0f; };
    // Two digits make one byte: 80 gives 8 * 16 + 0 = 128, about 0.502.
    auto longChannel = [&](int i) { return (d[i] * 16 + d[i + 1]) / 255.0f; };
    switch (hex.size()) {
        case 3: return Color{shortChannel(0), shortChannel(1), shortChannel(2), 1};
        case 4: return Color{shortChannel(0), shortChannel(1), shortChannel(2), shortChannel(3)};
        case 6: return Color{longChannel(0), longChannel(2), longChannel(4), 1};
        case 8: return Color{longChannel(0), longChannel(2), longChannel(4), longChannel(6)};
        default: return std::nullopt;
    }
}

}  // namespace

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Color Color::LerpUnclamped(Color a, Color b, float t) {
    // The engine:: prefix is required, since the member of the same name hides the free function
    // here.
    return {engine::LerpUnclamped(a.r, b.r, t), engine::LerpUnclamped(a.g, b.g, t),
            engine::LerpUnclamped(a.b, b.b, t), engine::LerpUnclamped(a.a, b.a, t)};
}

std::string Color::ToHtmlRGBA() const {
    // Clamping keeps each channel to two digits; 0.5 becomes 127.5, rounds to 128 and prints as
    // 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // One '#', eight digits and the terminator.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == '#') return ParseHex(text.substr(1));
    // The match is exact and the table is lower case, so "Red" is not found.
    for (auto& [name, hex] : kNamedColors) {
        if (name == text) return ParseHex(hex.substr(1));
    }
    return std::nullopt;
}

}  // namespace engine
