/*
 * Turns sprite outlines into a list of spaced points. One shared list passes through AddRegion for
 * region after region, so points kept for an earlier region also block later ones near them. Each
 * candidate is rounded first, then tested against the outline and the list, so both tests see the
 * very value that is stored.
 */
#include "game/stations/cleaning/StaggeredOutlineGrid.h"

#include <cmath>

#include "engine/Core/Transform.h"

namespace game {

namespace {

// Two decimals, halves to even (the default rounding mode of nearbyint).
float Round2(double value) {
    // 0.125 becomes 12.5, goes to the even 12 and gives 0.12; 0.375 becomes 37.5, goes to 38 and
    // gives 0.38.
    return static_cast<float>(std::nearbyint(value * 100.0) / 100.0);
}

// Even-odd crossing test over the half-open edges.
bool InsidePolygon(const std::vector<engine::Vec2>& polygon, engine::Vec2 p) {
    bool inside = false;
    // j trails i by one and begins at the last vertex, so the closing edge is tested too.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        engine::Vec2 a = polygon[i], b = polygon[j];
        // Skips edges with both ends on the same side of p.y. Horizontal edges go as well, so b.y
        // - a.y below is not zero.
        if ((a.y > p.y) == (b.y > p.y)) continue;
        float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (p.x < x) inside = !inside;
    }
    return inside;
}

void AddRegion(const engine::SpriteRenderer& region, float spacing, std::vector<engine::Vec3>& kept) {
    engine::Bounds bounds = region.Bounds();
    engine::Vec3 min = bounds.Min(), size = bounds.Size();
    // The + 1 counts the line on the minimum edge: height 1 at spacing 0.4 gives 2 + 1 rows, at 0,
    // 0.4 and 0.8.
    int rows = static_cast<int>(size.y / spacing) + 1;
    int columns = static_cast<int>(size.x / spacing) + 1;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            double x = min.x + spacing * (j + 0.5 * (i % 2));
            double y = min.y + spacing * static_cast<double>(i);
            engine::Vec3 point{Round2(x), Round2(y), min.z};
            if (InsideSpriteOutline(region, point) && !isVectorExistsInList(point, kept)) kept.push_back(point);
        }
    }
}

}  // namespace

std::vector<engine::Vec3> StaggeredOutlineGrid(std::span<const engine::SpriteRenderer* const> regions, float spacing) {
    std::vector<engine::Vec3> kept;
    // A zero spacing would divide by zero in AddRegion, and a negative one has no meaningful row
    // count.
    if (spacing <= 0) return kept;
    for (const engine::SpriteRenderer* region : regions) {
        if (region) AddRegion(*region, spacing, kept);
    }
    return kept;
}

bool isVectorExistsInList(engine::Vec3 point, const std::vector<engine::Vec3>& list) {
    for (const engine::Vec3& other : list) {
        if (engine::Vec3::Distance(point, other) <= 0.1f) return true;
    }
    return false;
}

bool InsideSpriteOutline(const engine::SpriteRenderer& region, engine::Vec3 world) {
    const engine::Sprite* sprite = region.Sprite();
    if (!sprite || sprite->OutlinePolygon().size() < 3) return false;
    engine::Vec3 local = region.GetTransform().InverseTransformPoint(world);
    // The outline is compared unflipped, so the point is mirrored instead of the polygon.
    if (region.FlipX()) local.x = -local.x;
    if (region.FlipY()) local.y = -local.y;
    return InsidePolygon(sprite->OutlinePolygon(), {local.x, local.y});
}

}  // namespace game
