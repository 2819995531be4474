#include "engine/Sdl/RectCopy.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr float kCornerTolerancePixels = 0.05f;
constexpr float kRightAngleCosine = 1e-3f;
constexpr float kUvTolerance = 1e-6f;
constexpr float kSnapDegrees = 0.01f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IsRectangle(const Vec2 (&p)[4]) {
    Vec2 e1 = p[1] - p[0], e3 = p[3] - p[0];
    float l1 = e1.Length(), l3 = e3.Length();
    if (l1 < 1e-4f || l3 < 1e-4f) return false;
    Vec2 miss = p[2] - (p[1] + e3);
    return miss.Length() <= kCornerTolerancePixels && std::fabs(Vec2::Dot(e1, e3)) <= kRightAngleCosine * l1 * l3;
}

// u must change along the first edge only and v along the second only.
bool RunsAlongEdges(const Vec2 (&uv)[4]) {
    Vec2 du = uv[1] - uv[0], dv = uv[3] - uv[0];
    Vec2 miss = uv[2] - (uv[1] + dv);
    return std::fabs(du.y) <= kUvTolerance && std::fabs(dv.x) <= kUvTolerance && std::fabs(miss.x) <= kUvTolerance &&
           std::fabs(miss.y) <= kUvTolerance;
}

float SnappedAngle(Vec2 edge) {
    float degrees = std::atan2(edge.y, edge.x) * Rad2Deg;
    float quarter = std::round(degrees / 90.0f) * 90.0f;
    if (std::fabs(degrees - quarter) <= kSnapDegrees) degrees = quarter;
    if (degrees < 0) degrees += 360;
    return degrees >= 360 ? 0 : degrees;
}

}  // namespace

std::optional<RectCopy> RectCopyOf(const Vec2 (&p)[4], const Vec2 (&uv)[4]) {
    if (!IsRectangle(p) || !RunsAlongEdges(uv)) return std::nullopt;
    Vec2 e1 = p[1] - p[0], e3 = p[3] - p[0];
    // On a y-down screen an upright quad's second edge points up; pointing down, the quad is mirrored and its
    // first corner lies on the top edge of the turned rectangle.
    bool mirrored = Cross(e1, e3) > 0;
    float vTop = mirrored ? uv[0].y : uv[3].y, vBottom = mirrored ? uv[3].y : uv[0].y;
    RectCopy copy;
    copy.center = (p[0] + p[2]) * 0.5f;
    copy.size = {e1.Length(), e3.Length()};
    copy.angle = SnappedAngle(e1);
    copy.flipX = uv[1].x < uv[0].x;
    copy.flipY = vTop > vBottom;
    copy.uvMin = {std::min(uv[0].x, uv[1].x), std::min(vTop, vBottom)};
    copy.uvMax = {std::max(uv[0].x, uv[1].x), std::max(vTop, vBottom)};
    // Half a turn is both flips: a mirrored sprite becomes an upright copy, which SDL draws without turning.
    if (copy.angle > 90 && copy.angle <= 270) {
        copy.angle -= 180;
        copy.flipX = !copy.flipX;
        copy.flipY = !copy.flipY;
    } else if (copy.angle > 270) {
        copy.angle -= 360;
    }
    return copy;
}

namespace {

// One axis of an upright copy: the destination edges [d0, d1) and the texels [s0, s1) they show (reversed when
// flipped), cut to [0, limit) with the texels widened to whole ones.
struct Span {
    float d0, d1, s0, s1;
};

bool Cut(Span& a, bool flipped, float limit) {
    if (a.d1 <= 0 || a.d0 >= limit) return false;
    if (a.d0 >= 0 && a.d1 <= limit) return true;
    float texels = a.s1 - a.s0, length = a.d1 - a.d0;
    // Fractions along the destination, and the texel at a fraction (texels run backwards when flipped).
    float f0 = (std::max(a.d0, 0.0f) - a.d0) / length, f1 = (std::min(a.d1, limit) - a.d0) / length;
    auto texelAt = [&](float f) { return a.s0 + (flipped ? 1 - f : f) * texels; };
    auto fractionOf = [&](float t) { return flipped ? 1 - (t - a.s0) / texels : (t - a.s0) / texels; };
    float s0 = std::floor(std::min(texelAt(f0), texelAt(f1))), s1 = std::ceil(std::max(texelAt(f0), texelAt(f1)));
    float g0 = std::min(fractionOf(s0), fractionOf(s1)), g1 = std::max(fractionOf(s0), fractionOf(s1));
    a = {PixelEdge(a.d0 + g0 * length), PixelEdge(a.d0 + g1 * length), s0, s1};
    return a.d1 > a.d0 && a.s1 > a.s0;
}

}  // namespace

float PixelEdge(float edge) {
    return std::ceil(edge - 0.5f);
}

std::optional<CopyPlacement> PlaceCopy(const RectCopy& copy, int tw, int th, Vec2 output) {
    Rect src{std::round(copy.uvMin.x * tw), std::round(copy.uvMin.y * th), 0, 0};
    src.width = std::round(copy.uvMax.x * tw) - src.x;
    src.height = std::round(copy.uvMax.y * th) - src.y;
    if (src.width <= 0 || src.height <= 0 || copy.size.x <= 0 || copy.size.y <= 0) return std::nullopt;
    Vec2 size = copy.size;
    if (std::fabs(size.x - src.width) < 0.5f) size.x = src.width;
    if (std::fabs(size.y - src.height) < 0.5f) size.y = src.height;
    if (copy.angle != 0)
        return CopyPlacement{{copy.center.x - size.x / 2, copy.center.y - size.y / 2, size.x, size.y}, src};
    float left = copy.center.x - size.x / 2, top = copy.center.y - size.y / 2;
    Span x{PixelEdge(left), PixelEdge(left + size.x), src.x, src.x + src.width};
    Span y{PixelEdge(top), PixelEdge(top + size.y), src.y, src.y + src.height};
    if (!Cut(x, copy.flipX, output.x) || !Cut(y, copy.flipY, output.y)) return std::nullopt;
    return CopyPlacement{{x.d0, y.d0, x.d1 - x.d0, y.d1 - y.d0}, {x.s0, y.s0, x.s1 - x.s0, y.s1 - y.s0}};
}

}  // namespace engine::sdl
