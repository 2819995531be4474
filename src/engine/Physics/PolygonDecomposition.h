#pragma once

#include <span>
#include <vector>

#include "engine/Core/Vec.h"

namespace engine {

// Splits a simple outline (either winding, closed implicitly) into convex pieces of at most `maxVertices` vertices,
// each counter-clockwise: ear clipping into triangles, then merging neighbours across their shared diagonal while
// the union stays convex and small enough. Duplicate and collinear points are dropped first. A convex outline that
// already fits comes back as one piece. Whatever remains of a self-intersecting outline once no ear can be cut is
// left out, so the result may cover less than the outline but never hangs.
std::vector<std::vector<Vec2>> DecomposePolygon(std::span<const Vec2> outline, int maxVertices = 8);

// Twice the signed area: positive for a counter-clockwise outline.
float SignedArea2(std::span<const Vec2> points);

}  // namespace engine
