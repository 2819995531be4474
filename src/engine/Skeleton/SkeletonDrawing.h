#pragma once

#include <functional>

#include "engine/Core/Color.h"
#include "engine/Core/Vec.h"
#include "engine/Skeleton/RegionAttachment.h"

namespace engine {

class DrawList;
class Skeleton;
class Transform;

// How a skeleton becomes sprites: each slot showing a region, in slot order, as its catalog sprite at its bone's
// world transform, tinted by slot colour x skeleton colour x `tint`.
class SkeletonDrawing {
public:
    // Corners bottom left, bottom right, top right, top left, in the object's local space (`unitsPerPixel`
    // local units to a skeleton unit).
    using RegionFn = std::function<void(const RegionAttachment&, const Vec2 (&corners)[4], Color)>;
    static void ForEachRegion(const Skeleton& skeleton, float unitsPerPixel, Color tint, const RegionFn& fn);

    // Appends the quads, placed by `transform`, with each region's sprite from the engine's catalog.
    static void Draw(const Skeleton& skeleton, const Transform& transform, float unitsPerPixel, Color tint,
                     DrawList& out);
};

}  // namespace engine
