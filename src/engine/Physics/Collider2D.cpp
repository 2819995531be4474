/*
 * Ties a collider to the physics world and measures its box. Waking registers it, setters only
 * raise a dirty flag that the next sync reads, and destruction unregisters it. The box is computed
 * from the transform and the local pieces alone, so it needs no sync.
 */
#include "engine/Physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Engine.h"
#include "engine/Physics/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
    // Id 0 means the collider is not registered, so there is nothing to undo.
    if (_id == 0) return;
    if (auto* world = GetEngine().Find<PhysicsWorld>()) world->Unregister(*this);
}

void Collider2D::Awake() {
    GetEngine().Get<PhysicsWorld>().Register(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == _isTrigger) return;
    _isTrigger = trigger;
    _shapeDirty = true;
}

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    _shapeDirty = true;
}

engine::Bounds Collider2D::Bounds() const {
    const Transform& t = GetTransform();
    Affine2 world = Affine2::FromAffine(t.LocalToWorld());
    Vec3 scale = t.LossyScale();
    float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
    std::vector<ShapePiece> pieces;
    CollectLocalPieces(pieces);
    float z = t.Position().z;
    bool any = false;
    engine::Bounds box;
    auto add = [&](Vec2 p) {
        if (!any) {
            // The first point replaces the default box, so that box's own values never widen the
            // result.
            box = {Vec3{p, z}, Vec3{}};
            any = true;
        } else {
            box.Encapsulate(Vec3{p, z});
        }
    };
    for (const ShapePiece& piece : pieces) {
        if (piece.IsCircle) {
            Vec2 c = world.Point(piece.Center);
            float r = piece.Radius * radiusScale;
            add(c - Vec2{r, r});
            add(c + Vec2{r, r});
        } else {
            for (Vec2 v : piece.Vertices) add(world.Point(v));
        }
    }
    // Without any points the box collapses to the offset's world position.
    if (!any) box = {Vec3{world.Point(_offset), z}, Vec3{}};
    return box;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    return GetEngine().Get<PhysicsWorld>().TestPoint(*this, point);
}

}  // namespace engine
