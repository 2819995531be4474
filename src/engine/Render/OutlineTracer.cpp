/*
 * Turns a bitmap's alpha channel into a simplified polygon. TraceOutline labels the opaque
 * regions, turns the sides of the largest into directed edges, follows them from the top side of
 * the region's first pixel, then simplifies the loop and settles its winding. Edges use bitmap
 * coordinates with y down; FollowOuterLoop flips y as it emits points, so the later steps work
 * with y up. Following the loop consumes the edge map.
 */
#include "engine/Render/OutlineTracer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace engine {

namespace {

// The pixels of the largest 4-connected opaque region, as a mask.
std::vector<uint8_t> LargestRegion(const Bitmap& img) {
    const int w = img.width, h = img.height;
    std::vector<int> label(static_cast<size_t>(w) * h, 0);
    std::vector<int> stack;
    int best = 0, bestSize = 0, next = 0;
    for (int start = 0; start < w * h; ++start) {
        // Label 0 means not visited yet. Pixels are labelled when pushed rather than when popped,
        // so none enters the stack twice.
        if (label[start] || img.rgba[start * 4 + 3] == 0) continue;
        int id = ++next, size = 0;
        stack.push_back(start);
        label[start] = id;
        while (!stack.empty()) {
            int p = stack.back();
            stack.pop_back();
            ++size;
            int x = p % w, y = p / w;
            const int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (auto& n : nb) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
                int q = n[1] * w + n[0];
                if (!label[q] && img.rgba[q * 4 + 3] != 0) {
                    label[q] = id;
                    stack.push_back(q);
                }
            }
        }
        // The strict comparison lets the region met first in scan order win a tie.
        if (size > bestSize) bestSize = size, best = id;
    }
    std::vector<uint8_t> mask(label.size(), 0);
    // `best` is 0 when nothing is opaque; without that check the unlabelled transparent pixels
    // would match it and become the region.
    for (size_t i = 0; i < label.size(); ++i) mask[i] = best && label[i] == best;
    return mask;
}

struct Edge {
    int x0, y0, x1, y1;
};

// y fills the upper half; the cast of x to unsigned keeps sign extension from spilling into it.
int64_t Key(int x, int y) { return (static_cast<int64_t>(y) << 32) | static_cast<uint32_t>(x); }

// Each region pixel contributes the sides it shares with a non-region pixel, all oriented the same way around
// the pixel, so the sides chain into closed loops. Bitmap coordinates (y down).
std::unordered_multimap<int64_t, Edge> BoundaryEdges(const std::vector<uint8_t>& in, int w, int h) {
    // Positions off the picture count as outside the region, so sides on the picture's border
    // become edges too.
    auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && in[y * w + x]; };
    std::unordered_multimap<int64_t, Edge> edges;
    auto add = [&](Edge e) { edges.emplace(Key(e.x0, e.y0), e); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!at(x, y)) continue;
            // For a lone pixel at (0, 0) the four sides run (1, 0) to (0, 0), to (0, 1), to (1, 1)
            // and back to (1, 0); each ends where the next begins.
            if (!at(x, y - 1)) add({x + 1, y, x, y});
            if (!at(x - 1, y)) add({x, y, x, y + 1});
            if (!at(x, y + 1)) add({x, y + 1, x + 1, y + 1});
            if (!at(x + 1, y)) add({x + 1, y + 1, x + 1, y});
        }
    }
    return edges;
}

// Follows the loop through the top side of the first region pixel in scan order: the outer boundary. Where two
// loops touch at a corner, the left turn keeps diagonal neighbours apart.
std::vector<Vec2> FollowOuterLoop(std::unordered_multimap<int64_t, Edge>& edges, Edge first, int h) {
    std::vector<Vec2> out;
    Edge e = first;
    const size_t limit = edges.size() + 1;  // every edge is taken at most once
    for (size_t step = 0; step <= limit; ++step) {
        out.push_back({static_cast<float>(e.x0), static_cast<float>(h - e.y0)});
        if (e.x1 == first.x0 && e.y1 == first.y0) break;
        auto [lo, hi] = edges.equal_range(Key(e.x1, e.y1));
        auto pick = lo;
        for (auto it = lo; it != hi; ++it) {
            int dx0 = e.x1 - e.x0, dy0 = e.y1 - e.y0;
            int dx1 = it->second.x1 - it->second.x0, dy1 = it->second.y1 - it->second.y0;
            // With y down, a negative cross product is a left turn on screen: heading left (-1, 0)
            // and then down (0, 1) gives -1.
            if (dx0 * dy1 - dy0 * dx1 < 0) pick = it;
        }
        if (pick == hi) break;
        // The edge is copied out first, because erasing its node invalidates `pick`.
        e = pick->second;
        edges.erase(pick);
    }
    return out;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.SqrLength();
    // When both ends coincide there is no direction to project on, so t = 0 measures the distance
    // to the point `a`.
    float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

// Emits the start of the range but not its end, so neighbouring ranges join without a repeated
// point: a range 0 to 4 split once at 2 emits points 0 and 2. `to` may equal the point count,
// which wraps to point 0 and closes the polygon.
void Simplify(const std::vector<Vec2>& pts, size_t from, size_t to, float tol, std::vector<Vec2>& out) {
    float worst = -1;
    size_t index = from;
    for (size_t i = from + 1; i < to; ++i) {
        float d = DistanceToSegment(pts[i], pts[from], pts[to % pts.size()]);
        if (d > worst) worst = d, index = i;
    }
    if (worst > tol) {
        Simplify(pts, from, index, tol, out);
        Simplify(pts, index, to, tol, out);
    } else {
        out.push_back(pts[from]);
    }
}

// Positive for counter-clockwise points with y up: the unit square from (0, 0) through (1, 0)
// gives 1.
float SignedArea(const std::vector<Vec2>& poly) {
    float a = 0;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) a += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    return a / 2;
}

}  // namespace

std::vector<Vec2> SimplifyClosed(const std::vector<Vec2>& pts, float tol) {
    if (pts.size() <= 3) return pts;
    // A closed polygon has no natural ends, so it is cut at point 0 and at the point farthest from
    // it, and the two halves are simplified separately.
    size_t far = 0;
    float best = -1;
    for (size_t i = 1; i < pts.size(); ++i) {
        float d = Vec2::Distance(pts[i], pts[0]);
        if (d > best) best = d, far = i;
    }
    std::vector<Vec2> out;
    Simplify(pts, 0, far, tol, out);
    Simplify(pts, far, pts.size(), tol, out);
    if (out.size() < 3) return {pts[0], pts[far / 2], pts[far]};
    return out;
}

std::vector<Vec2> TraceOutline(const Bitmap& img, float tol) {
    if (img.Empty()) return {};
    std::vector<uint8_t> region = LargestRegion(img);
    auto edges = BoundaryEdges(region, img.width, img.height);
    if (edges.empty()) return {};
    // A non-empty edge map guarantees a region pixel, so the search ends. Nothing of the region
    // lies above the first one in scan order, hence its top side is a boundary edge.
    int firstPixel = 0;
    while (!region[firstPixel]) ++firstPixel;
    int fx = firstPixel % img.width, fy = firstPixel / img.width;
    Edge first{fx + 1, fy, fx, fy};
    auto range = edges.equal_range(Key(first.x0, first.y0));
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.x1 == first.x1 && it->second.y1 == first.y1) {
            edges.erase(it);
            break;
        }
    }
    std::vector<Vec2> loop = FollowOuterLoop(edges, first, img.height);
    std::vector<Vec2> simple = SimplifyClosed(loop, tol);
    if (SignedArea(simple) < 0) std::reverse(simple.begin(), simple.end());
    return simple;
}

}  // namespace engine
