#pragma once

#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Vec.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D : int { Dynamic = 0, Kinematic = 1, Static = 2 };
ENGINE_ENUM_NAMES(RigidbodyType2D, Dynamic, Kinematic, Static)

// Force: applied over the next fixed step (an impulse of F x the fixed delta). Impulse: a change of momentum now.
enum class ForceMode : int { Force = 0, Impulse = 1 };
ENGINE_ENUM_NAMES(ForceMode, Force, Impulse)

// A body for the colliders of its object and of descendants without a body of their own. Kinematic bodies follow
// their transform; dynamic ones fall under gravity (0, -9.81) x GravityScale, collide with solid colliders and write
// their pose back to the transform after each fixed step; a transform write teleports them. Mass comes from the
// colliders' area at density 1. Changes take effect at the next fixed step.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type) { _bodyType = type; }
    // Ignored unless the body is dynamic when the next fixed step runs.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    // The linear velocity as of the last fixed step, or as last set.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }

    void Awake() override;

private:
    friend class PhysicsWorld;

    RigidbodyType2D _bodyType = RigidbodyType2D::Kinematic;
    float _gravityScale = 1;
    Vec2 _velocity;
    bool _velocitySet = false;
    Vec2 _pendingForce;
    Vec2 _pendingImpulse;

    // Simulation state, owned by PhysicsWorld.
    bool _registered = false;
    b2Body* _body = nullptr;
    uint64_t _syncedVersion = 0;
};

}  // namespace engine
