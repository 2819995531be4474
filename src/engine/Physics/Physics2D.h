#pragma once

#include <vector>

#include "engine/Core/Vec.h"

namespace engine {

class Collider2D;

// Queries against the running engine's colliders. Each first syncs this frame's transforms and switches.
// Returned pointers are valid within the current call.
struct Physics2D {
    // Every participating collider, triggers included, that overlaps the circle, in ascending collider id.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius);
    // The participating collider with the lowest id that contains the point, or null.
    static Collider2D* OverlapPoint(Vec2 point);
};

}  // namespace engine
