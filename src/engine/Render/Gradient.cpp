/*
 * Evaluates colour and alpha as two independent key tracks through one shared sampler. SetKeys
 * sorts both tracks by time, which the sampler's forward scan depends on.
 */
#include "engine/Render/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after t ends the blend. Two keys at 0.5 therefore make a hard step:
        // t = 0.5 takes the first of them, and anything later blends from the second.
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            float k = span > 0 ? (t - a.time) / span : 1.0f;
            return get(a) + (get(b) - get(a)) * k;
        }
    }
    return get(keys.back());
}

// Colour without alpha, carrying just the arithmetic that Sample needs to blend.
struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};

}  // namespace

Gradient Gradient::Between(Color a, Color b) { return Gradient({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}}); }

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    auto byTime = [](const auto& x, const auto& y) { return x.time < y.time; };
    // A stable sort keeps keys of equal time in the given order, which decides the two sides of a
    // hard step.
    std::stable_sort(colors.begin(), colors.end(), byTime);
    std::stable_sort(alphas.begin(), alphas.end(), byTime);
    _colors = std::move(colors);
    _alphas = std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    Rgb rgb = Sample(_colors, t, Rgb{1, 1, 1}, [](const GradientColorKey& k) {
        return Rgb{k.color.r, k.color.g, k.color.b};
    });
    float a = Sample(_alphas, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, a};
}

}  // namespace engine
