#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// RGBA in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    // "#RRGGBBAA", upper case.
    std::string ToHtmlRGBA() const;
};

// Accepts #RGB, #RGBA, #RRGGBB, #RRGGBBAA and the named colours of rich text (red, lime, ...).
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
