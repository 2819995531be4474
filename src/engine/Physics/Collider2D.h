#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Bounds.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vec.h"
#include "engine/Physics/Affine2.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;

// One convex piece of a collider's geometry: a circle (IsCircle, Center, Radius) or a convex polygon of at most
// eight counter-clockwise vertices.
struct ShapePiece {
    bool IsCircle = false;
    Vec2 Center;
    float Radius = 0;
    std::vector<Vec2> Vertices;
};

// Base of the 2-D colliders. Geometry is local to the object and scaled by its lossy x and y scale; rotation is
// about z and z is ignored. A collider takes part in triggers, queries and pointer hits while it is enabled, its
// object is active in hierarchy and not pending destroy. Changes to the shape, the trigger flag or the enabled state
// take effect at the next sync: the next fixed step or the next query.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    // The world axis-aligned box around the current geometry (from the transform as it is now, participating or
    // not); z is the object's world z with no depth.
    engine::Bounds Bounds() const;
    // Whether a world point lies inside this collider; false while it does not participate.
    bool OverlapPoint(Vec2 point) const;
    // Orders colliders for trigger delivery and queries: ascending in the order colliders first woke.
    uint32_t ColliderId() const { return _id; }

    void Awake() override;

protected:
    // The pieces in the object's local space, offset included.
    virtual void CollectLocalPieces(std::vector<ShapePiece>& out) const = 0;
    // Called by setters that change the geometry.
    void MarkShapeDirty() { _shapeDirty = true; }

private:
    friend class PhysicsWorld;
    friend class TriggerPass;

    bool _isTrigger = false;
    Vec2 _offset;

    // Simulation state, owned by PhysicsWorld.
    uint32_t _id = 0;
    bool _shapeDirty = true;
    bool _builtTrigger = false;
    b2Body* _body = nullptr;
    const GameObject* _bodyObject = nullptr;  // the object whose body carries the fixtures
    bool _onStaticBody = false;               // that body is the object's own static body, shared by reference
    std::vector<b2Fixture*> _fixtures;
    uint64_t _syncedVersion = 0;
    uint64_t _syncedEpoch = 0;
    Affine2 _toBody;
    uint64_t _buildCount = 0;   // fixture builds so far: the trigger pass tells a rebuilt collider by it
    int32_t _triggerSlot = -1;  // the trigger pass's proxy while the collider takes part
};

}  // namespace engine
