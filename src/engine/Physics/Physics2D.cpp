/*
 * Forwards overlap queries to the current engine's physics world, whose results come sorted by id,
 * so the front hit has the lowest id.
 */
#include "engine/Physics/Physics2D.h"

#include "engine/Core/Engine.h"
#include "engine/Physics/PhysicsWorld.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius) {
    return Engine::Current().Get<PhysicsWorld>().OverlapCircle(center, radius);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    auto hits = Engine::Current().Get<PhysicsWorld>().CollidersAt(point);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
