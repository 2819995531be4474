#pragma once

#include "engine/Core/Bounds.h"

namespace engine {

class DrawList;
class Skeleton;
class SpriteCatalog;
class Transform;

// The geometry of a posed skeleton: each slot with an attachment draws its catalog sprite, `width` x `height`
// skeleton units centred at the attachment's offset in its bone's space, tinted by the slot colour times the
// skeleton colour, in slot order. Skeleton units are pixels, 100 to a unit of the object's space.
class SkeletonDraw {
public:
    static void Draw(const Skeleton& skeleton, const Transform& transform, SpriteCatalog& catalog, DrawList& out);
    // The world box of what Draw would draw (zero size at the object's position when nothing is attached).
    static engine::Bounds Bounds(const Skeleton& skeleton, const Transform& transform);
};

}  // namespace engine
