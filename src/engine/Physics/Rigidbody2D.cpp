/*
 * Buffers forces and velocity until PhysicsWorld reads them, and ties the body's registration
 * there to Awake and destruction.
 */
#include "engine/Physics/Rigidbody2D.h"

#include "engine/Core/Engine.h"
#include "engine/Physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (!_registered) return;
    if (auto* world = GetEngine().Find<PhysicsWorld>()) world->Unregister(*this);
}

void Rigidbody2D::Awake() {
    GetEngine().Get<PhysicsWorld>().Register(*this);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (mode == ForceMode::Impulse) {
        _pendingImpulse += force;
    } else {
        // Calls add up, whereas SetVelocity keeps only the last value.
        _pendingForce += force;
    }
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    _velocitySet = true;
}

}  // namespace engine
