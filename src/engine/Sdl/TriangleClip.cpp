/*
 * Clips a triangle to a rectangle by cutting it with one edge after another, each pass taking the
 * polygon the last one left. A corner made by a cut gets its position, colour and texture
 * coordinates from the same fraction along the side.
 */
#include "engine/Sdl/TriangleClip.h"

#include <cmath>

namespace engine::sdl {

namespace {

SDL_Vertex Between(const SDL_Vertex& p, const SDL_Vertex& q, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto byte = [&](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(mix(x, y))); };
    return {{mix(p.position.x, q.position.x), mix(p.position.y, q.position.y)},
            {byte(p.color.r, q.color.r), byte(p.color.g, q.color.g), byte(p.color.b, q.color.b),
             byte(p.color.a, q.color.a)},
            {mix(p.tex_coord.x, q.tex_coord.x), mix(p.tex_coord.y, q.tex_coord.y)}};
}

// One pass of polygon clipping against the half-plane where `inside` (a signed distance) is not negative.
template <class Distance>
std::vector<SDL_Vertex> ClipAgainst(const std::vector<SDL_Vertex>& polygon, Distance inside) {
    std::vector<SDL_Vertex> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& p = polygon[i];
        const SDL_Vertex& q = polygon[(i + 1) % polygon.size()];
        float dp = inside(p), dq = inside(q);
        // A corner exactly on the edge counts as inside and is kept.
        if (dp >= 0) out.push_back(p);
        // The ends lie on different sides, so the divisor can't be zero: distances 3 and -1 cut at
        // 3/4 of the way from p to q. A corner on the edge between two outside ones comes out
        // three times, as a polygon without area.
        if ((dp >= 0) != (dq >= 0)) out.push_back(Between(p, q, dp / (dp - dq)));
    }
    return out;
}

}  // namespace

std::vector<SDL_Vertex> ClipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float minX,
                                     float minY, float maxX, float maxY) {
    std::vector<SDL_Vertex> polygon{a, b, c};
    polygon = ClipAgainst(polygon, [minX](const SDL_Vertex& v) { return v.position.x - minX; });
    polygon = ClipAgainst(polygon, [maxX](const SDL_Vertex& v) { return maxX - v.position.x; });
    polygon = ClipAgainst(polygon, [minY](const SDL_Vertex& v) { return v.position.y - minY; });
    polygon = ClipAgainst(polygon, [maxY](const SDL_Vertex& v) { return maxY - v.position.y; });
    if (polygon.size() < 3) polygon.clear();
    return polygon;
}

}  // namespace engine::sdl
