/*
 * Computes simple shapes as texels and as boundary polygons. Contains is the inside test; KindAt
 * applies it to a texel's centre and to points an outline width away, and both TexelAt and
 * RasterizeInto take their answer from KindAt, apart from a shortcut for plain rectangles.
 * Rasterize packs the two colours and lets RasterizeInto fill a buffer. Polygon builds the
 * boundary separately from the same dimensions. Shape coordinates have y up, while texel rows
 * count down from the top.
 */
#include "engine/Render/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

bool InsidePolygon(Vec2 p, const std::vector<Vec2>& poly) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        // Even-odd rule: each edge crossed by a ray towards +x flips the result. Horizontal edges
        // fail the first comparison, which also keeps the division away from zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Shared by Contains and Polygon so that texels and boundary agree on the corners; a 100 x 50
// rectangle gets radius 10.
float CornerRadius(float w, float h) { return 0.2f * std::min(w, h); }

// Segments for an arc of `radius` over `angle` radians so the chord error stays under `tol`.
int ArcSegments(float radius, float angle, float tol) {
    if (radius <= tol) return 1;
    // A chord spanning angle s strays from the arc by radius * (1 - cos(s / 2)), solved here for
    // s. Radius 10 with tolerance 0.1 gives about 0.283 radians, so a quarter circle takes 6
    // segments. The lower bound on the step below keeps a zero tolerance from dividing by zero.
    float step = 2 * std::acos(std::max(-1.0f, 1 - tol / radius));
    return std::max(2, static_cast<int>(std::ceil(angle / std::max(step, 1e-3f))));
}

// Adds segments + 1 points, both ends included, so a full turn repeats its first point.
void AppendArc(std::vector<Vec2>& out, Vec2 c, Vec2 r, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
    }
}

std::vector<Vec2> Scaled(const std::vector<Vec2>& points, float w, float h) {
    std::vector<Vec2> out;
    for (Vec2 p : points) out.push_back({p.x * w, p.y * h});
    return out;
}

}  // namespace

bool PlaceholderArt::Contains(Vec2 p, float w, float h) const {
    // Points exactly on the rectangle's border count as inside this first test.
    if (p.x < 0 || p.y < 0 || p.x > w || p.y > h) return false;
    switch (shape) {
        case PlaceholderShape::Rect: return true;
        case PlaceholderShape::RoundedRect: {
            float r = CornerRadius(w, h);
            // dx and dy measure how far the point lies beyond the corner circles' centres, and are
            // 0 between them. In a 100 x 50 rectangle with r = 10, the point (4, 2) gives 6 and 8,
            // and 36 + 64 = 100 is just inside.
            float dx = std::max({r - p.x, p.x - (w - r), 0.0f});
            float dy = std::max({r - p.y, p.y - (h - r), 0.0f});
            return dx * dx + dy * dy <= r * r;
        }
        case PlaceholderShape::Circle: {
            // The circle fits the shorter side and sits in the middle, whereas the ellipse
            // stretches to both sides.
            float r = std::min(w, h) / 2;
            Vec2 d{p.x - w / 2, p.y - h / 2};
            return d.SqrLength() <= r * r;
        }
        case PlaceholderShape::Ellipse: {
            float dx = (p.x - w / 2) / (w / 2), dy = (p.y - h / 2) / (h / 2);
            return dx * dx + dy * dy <= 1;
        }
        case PlaceholderShape::Triangle: return InsidePolygon(p, {{0, 0}, {w, 0}, {w / 2, h}});
        // Fewer than three points enclose nothing.
        case PlaceholderShape::Polygon: return points.size() >= 3 && InsidePolygon(p, Scaled(points, w, h));
    }
    return false;
}

std::vector<Vec2> PlaceholderArt::Polygon(float w, float h, float tol) const {
    std::vector<Vec2> out;
    switch (shape) {
        case PlaceholderShape::Rect: return {{0, 0}, {w, 0}, {w, h}, {0, h}};
        case PlaceholderShape::Triangle: return {{0, 0}, {w, 0}, {w / 2, h}};
        case PlaceholderShape::Polygon: return Scaled(points, w, h);
        case PlaceholderShape::RoundedRect: {
            float r = CornerRadius(w, h);
            int n = ArcSegments(r, Pi / 2, tol);
            AppendArc(out, {w - r, r}, {r, r}, -Pi / 2, 0, n);
            AppendArc(out, {w - r, h - r}, {r, r}, 0, Pi / 2, n);
            AppendArc(out, {r, h - r}, {r, r}, Pi / 2, Pi, n);
            AppendArc(out, {r, r}, {r, r}, Pi, 3 * Pi / 2, n);
            return out;
        }
        case PlaceholderShape::Circle:
        case PlaceholderShape::Ellipse: {
            Vec2 r = shape == PlaceholderShape::Circle ? Vec2{std::min(w, h) / 2, std::min(w, h) / 2}
                                                       : Vec2{w / 2, h / 2};
            // At least eight segments, so small or loosely toleranced circles still look round.
            int n = std::max(8, ArcSegments(std::max(r.x, r.y), 2 * Pi, tol));
            AppendArc(out, {w / 2, h / 2}, r, 0, 2 * Pi, n);
            out.pop_back();  // the closing point repeats the first
            return out;
        }
    }
    return out;
}

PlaceholderArt::Texel PlaceholderArt::KindAt(int x, int row, int width, int height) const {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // Samples the texel's centre and flips the row: row 0 of a picture 10 high lies at y = 9.5.
    Vec2 c{x + 0.5f, h - row - 0.5f};
    if (!Contains(c, w, h)) return Texel::Outside;
    if (!outline) return Texel::Fill;
    // Four percent of the shorter side, rounded, and at least one pixel: 100 x 50 gives 2, while
    // 10 x 10 would round to 0 and gets 1.
    float ow = std::max(1.0f, std::round(std::min(w, h) * 0.04f));
    // A rectangle's outline is the band along its border: the same answer as the general test, without its cost
    // (screen-sized pictures are made at run time).
    if (shape == PlaceholderShape::Rect) {
        return c.x - ow < 0 || c.x + ow > w || c.y - ow < 0 || c.y + ow > h ? Texel::Outline : Texel::Fill;
    }
    // A texel belongs to the outline when a step of that width left, right, down or up leaves the
    // shape. The band therefore lies inside the shape and does not enlarge it.
    bool edge = !Contains({c.x - ow, c.y}, w, h) || !Contains({c.x + ow, c.y}, w, h) ||
                !Contains({c.x, c.y - ow}, w, h) || !Contains({c.x, c.y + ow}, w, h);
    return edge ? Texel::Outline : Texel::Fill;
}

Color PlaceholderArt::TexelAt(int x, int row, int width, int height) const {
    switch (KindAt(x, row, width, height)) {
        case Texel::Fill: return fill;
        // KindAt answers Outline only when an outline is set, so the optional holds a value here.
        case Texel::Outline: return *outline;
        case Texel::Outside: break;
    }
    return Color{0, 0, 0, 0};
}

bool PlaceholderArt::IsOpaque() const {
    // Other shapes can leave texels outside them transparent, whatever their colours.
    return shape == PlaceholderShape::Rect && fill.a >= 1 && (!outline || outline->a >= 1);
}

void PlaceholderArt::RasterizeInto(uint32_t* pixels, int pitch, int width, int height, uint32_t fillPixel,
                                   uint32_t outlinePixel) const {
    for (int row = 0; row < height; ++row) {
        // Widened before multiplying so that large pictures do not overflow int. Pixels between
        // `width` and `pitch` are left untouched.
        uint32_t* line = pixels + static_cast<size_t>(row) * pitch;
        if (shape == PlaceholderShape::Rect && !outline) {
            std::fill_n(line, width, fillPixel);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            Texel kind = KindAt(x, row, width, height);
            line[x] = kind == Texel::Fill ? fillPixel : kind == Texel::Outline ? outlinePixel : 0;
        }
    }
}

Bitmap PlaceholderArt::Rasterize(int width, int height) const {
    Bitmap img(width, height);
    // The two colours as RGBA bytes in memory order.
    Bitmap inks(2, 1);
    // Passing the colours through a Bitmap gives the packed pixels the byte order of the result on
    // any platform. Without an outline the second one is never used.
    inks.Set(0, 0, fill);
    if (outline) inks.Set(1, 0, *outline);
    uint32_t fillPixel = 0, outlinePixel = 0;
    std::memcpy(&fillPixel, inks.At(0, 0), 4);
    std::memcpy(&outlinePixel, inks.At(1, 0), 4);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    RasterizeInto(pixels.data(), width, width, height, fillPixel, outlinePixel);
    // The sizes match because both buffers use four bytes per texel.
    std::memcpy(img.rgba.data(), pixels.data(), img.rgba.size());
    return img;
}

}  // namespace engine
