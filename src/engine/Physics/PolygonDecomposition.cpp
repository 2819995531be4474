/*
 * Turns an outline into convex pieces by working on indices into one cleaned point list.
 * DecomposePolygon derives a tolerance from the outline's extent, cleans the points, and returns a
 * small convex outline directly; otherwise it clips ears into triangles and greedily merges them.
 * The helpers after Clean rely on its counter-clockwise order, and the same eps runs through every
 * step.
 */
#include "engine/Physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Poly = std::vector<int>;  // indices into the cleaned outline, counter-clockwise

// Twice the signed area of triangle (o, a, b), positive when b lies to the left of the line from o
// to a: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Drops repeated points and points on a straight line between their neighbours, and makes the winding
// counter-clockwise. `eps` is an area tolerance scaled to the outline's size.
std::vector<Vec2> Clean(std::span<const Vec2> outline, float eps) {
    std::vector<Vec2> pts;
    for (Vec2 p : outline) {
        // A squared distance has the unit of an area, so the same eps can serve here.
        if (pts.empty() || (p - pts.back()).SqrLength() > eps) pts.push_back(p);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= eps) pts.pop_back();
    // Removing a point gives its neighbours a new neighbour, and the point that slides into slot i
    // is skipped by ++i, so passes repeat until one removes nothing.
    bool removed = true;
    while (removed && pts.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            Vec2 prev = pts[(i + pts.size() - 1) % pts.size()];
            Vec2 next = pts[(i + 1) % pts.size()];
            if (std::fabs(Cross(prev, pts[i], next)) <= eps) {
                pts.erase(pts.begin() + static_cast<long>(i));
                removed = true;
            }
        }
    }
    if (pts.size() < 3) return {};
    // The ear and convexity tests read a positive cross product as a left turn, which holds only
    // for counter-clockwise points.
    if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());
    return pts;
}

// Fails on a right turn larger than eps; straight corners pass.
bool IsConvex(const std::vector<Vec2>& pts, const Poly& poly, float eps) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        if (Cross(pts[poly[i]], pts[poly[(i + 1) % n]], pts[poly[(i + 2) % n]]) < -eps) return false;
    }
    return true;
}

// Inside or on the triangle (a, b, c), counter-clockwise.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float eps) {
    return Cross(a, b, p) >= -eps && Cross(b, c, p) >= -eps && Cross(c, a, p) >= -eps;
}

// Corner i is an ear when it turns left by more than eps and no other ring point lies in the
// triangle it forms with its neighbours.
bool IsEar(const std::vector<Vec2>& pts, const Poly& ring, size_t i, float eps) {
    size_t n = ring.size();
    int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
    Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
    if (Cross(a, b, c) <= eps) return false;
    for (int k : ring) {
        if (k == ia || k == ib || k == ic) continue;
        Vec2 p = pts[k];
        // A point coinciding with a corner (an outline touching itself) does not block the ear.
        if ((p - a).SqrLength() <= eps || (p - b).SqrLength() <= eps || (p - c).SqrLength() <= eps) continue;
        if (InTriangle(p, a, b, c, eps)) return false;
    }
    return true;
}

// Each cut removes one corner, so n points give at most n - 2 triangles, for instance 3 from 5
// points.
std::vector<Poly> Triangulate(const std::vector<Vec2>& pts, float eps) {
    Poly ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<Poly> triangles;
    size_t start = 0;
    while (ring.size() > 3) {
        bool cut = false;
        for (size_t step = 0; step < ring.size(); ++step) {
            size_t i = (start + step) % ring.size();
            if (!IsEar(pts, ring, i, eps)) continue;
            size_t n = ring.size();
            triangles.push_back({ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
            ring.erase(ring.begin() + static_cast<long>(i));
            // After the erase, slot i holds the following corner, so the search moves on around
            // the ring instead of fanning from one point. The modulo wraps when the last slot was
            // cut: i = 4 of 5 leaves 4 corners and restarts at 0.
            start = i % ring.size();
            cut = true;
            break;
        }
        // A full round without an ear would repeat unchanged forever, so the triangles found so
        // far are returned.
        if (!cut) return triangles;
    }
    if (Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > eps) triangles.push_back(ring);
    return triangles;
}

// Removes corners that lie on the straight line between their neighbours; they only use up vertex slots.
void DropStraightCorners(const std::vector<Vec2>& pts, Poly& poly, float eps) {
    // i stays put after an erase because the next corner has moved into its slot; at least three
    // corners are kept.
    for (size_t i = 0; poly.size() > 3 && i < poly.size();) {
        size_t n = poly.size();
        if (std::fabs(Cross(pts[poly[(i + n - 1) % n]], pts[poly[i]], pts[poly[(i + 1) % n]])) <= eps) {
            poly.erase(poly.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

// The union of p and q across their shared edge, or empty when they share none or the union is not a convex
// piece of at most maxVertices corners.
Poly TryMerge(const std::vector<Vec2>& pts, const Poly& p, const Poly& q, int maxVertices, float eps) {
    size_t np = p.size(), nq = q.size();
    for (size_t i = 0; i < np; ++i) {
        int u = p[i], v = p[(i + 1) % np];
        for (size_t j = 0; j < nq; ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears as u to v in p and as v
            // to u in q.
            if (q[j] != v || q[(j + 1) % nq] != u) continue;
            Poly merged;
            // With p = {0, 1, 2} and q = {0, 2, 3} the shared edge is u = 2, v = 0: p contributes
            // 0, 1, 2 and q adds 3, giving {0, 1, 2, 3}.
            for (size_t k = 0; k < np; ++k) merged.push_back(p[(i + 1 + k) % np]);  // v ... u
            for (size_t k = 2; k < nq; ++k) merged.push_back(q[(j + k) % nq]);      // after u ... before v
            DropStraightCorners(pts, merged, eps);
            // The size is checked after straight corners are dropped, so a union of np + nq - 2
            // corners above the limit may still fit.
            if (static_cast<int>(merged.size()) > maxVertices || !IsConvex(pts, merged, eps)) return {};
            return merged;
        }
    }
    return {};
}

// Each merge shortens the list by one, so the loop ends. The scan restarts from the front after a
// merge, since the grown piece may now fit with one that was refused before.
void MergeConvex(const std::vector<Vec2>& pts, std::vector<Poly>& polys, int maxVertices, float eps) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t a = 0; a < polys.size() && !merged; ++a) {
            for (size_t b = a + 1; b < polys.size(); ++b) {
                Poly m = TryMerge(pts, polys[a], polys[b], maxVertices, eps);
                if (m.empty()) continue;
                polys[a] = std::move(m);
                polys.erase(polys.begin() + static_cast<long>(b));
                merged = true;
                break;
            }
        }
    }
}

}  // namespace

// Sums the cross product of each edge's end points, the last edge closing the outline. The unit
// square taken counter-clockwise gives 0 + 1 + 1 + 0 = 2.
float SignedArea2(std::span<const Vec2> points) {
    float sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

std::vector<std::vector<Vec2>> DecomposePolygon(std::span<const Vec2> outline, int maxVertices) {
    if (outline.size() < 3 || maxVertices < 3) return {};
    Vec2 lo = outline[0], hi = outline[0];
    for (Vec2 p : outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Scales with the squared diagonal of the bounding box: a 10 by 10 outline gives 200 * 1e-9 =
    // 2e-7. The lower bound keeps eps above zero for tiny outlines.
    float eps = std::max((hi - lo).SqrLength() * 1e-9f, 1e-14f);
    std::vector<Vec2> pts = Clean(outline, eps);
    if (pts.empty()) return {};

    Poly all(pts.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    std::vector<Poly> pieces;
    if (static_cast<int>(pts.size()) <= maxVertices && IsConvex(pts, all, eps)) {
        pieces.push_back(all);
    } else {
        pieces = Triangulate(pts, eps);
        MergeConvex(pts, pieces, maxVertices, eps);
    }
    std::vector<std::vector<Vec2>> out;
    for (const Poly& poly : pieces) {
        std::vector<Vec2>& piece = out.emplace_back();
        for (int i : poly) piece.push_back(pts[i]);
    }
    return out;
}

}  // namespace engine
