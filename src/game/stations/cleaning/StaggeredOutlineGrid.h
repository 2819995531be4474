#pragma once

#include <span>
#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

// The layout of baked target points over a car's pictures: the stage points, the microbe slots, the air-gun
// targets and the engine's dust puffs are all placed with it when their car template is built.
//
// For each region renderer in order, a grid of rows and columns `spacing` apart covers the renderer's world bounds
// (rows: the bounds' height / spacing, truncated, + 1; columns likewise from the width), starting at the bounds'
// minimum corner, every odd row shifted right by half a spacing; x and y are rounded to two decimals (halves to
// even) and z is the bounds' minimum. A grid point is kept when it lies inside the region's sprite outline (as the
// renderer places it: the polygon collider the sprite would give) and no point kept so far, from any region, lies
// within 0.1 of it. Points come in generation order: region by region, row by row from the bottom, left to right.
std::vector<engine::Vec3> StaggeredOutlineGrid(std::span<const engine::SpriteRenderer* const> regions, float spacing);

// Whether a point lies within 0.1 (3-D distance) of a point of the list.
bool isVectorExistsInList(engine::Vec3 point, const std::vector<engine::Vec3>& list);

// Whether a world point lies inside the renderer's sprite outline, by its xy; false without a sprite. A point on
// the outline's bottom or left edge counts as inside, one on its top or right edge as outside.
bool InsideSpriteOutline(const engine::SpriteRenderer& region, engine::Vec3 world);

}  // namespace game
