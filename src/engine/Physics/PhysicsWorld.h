#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/Vec.h"
#include "engine/Physics/Affine2.h"
#include "engine/Physics/TriggerPass.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

// The engine's 2-D simulation over one Box2D world. Objects with colliders but no rigid body get a static body
// each; a Rigidbody2D carries the colliders of its object and of descendants that have no nearer body, at their
// relative pose. Each fixture's user data is its collider's id.
//
// Once per fixed step, after FixedUpdate: sync (participation, body poses and types, rebuilt fixtures), a Box2D
// step, dynamic poses written back to their transforms, then the trigger pass and its callbacks. Queries sync first,
// so they see this frame's transforms and switches.
class PhysicsWorld : public EngineModule {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);

    void Sync();
    void FixedStep();

    // Participating colliders, triggers included, ascending collider id. The pointers are valid within the call.
    std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius);
    std::vector<Collider2D*> CollidersAt(Vec2 point);
    bool TestPoint(const Collider2D& collider, Vec2 point);

    // For the trigger pass: the Box2D world as of the last sync, the registered colliders in ascending id.
    b2World& World() { return *_world; }
    const std::vector<Collider2D*>& Colliders() const { return _colliders; }
    Collider2D* ColliderById(uint32_t id) const;
    // A collider's fixtures: empty unless it took part in the last sync.
    static const std::vector<b2Fixture*>& FixturesOf(const Collider2D& collider);
    static uint32_t ColliderIdOf(b2Fixture& fixture);

private:
    struct StaticBody {
        b2Body* body = nullptr;
        int users = 0;
        uint64_t syncedVersion = 0;
    };

    void SyncRigidbody(Rigidbody2D& rb);
    void ApplyPendingForces(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void SyncStaticBodies();
    void WriteBack();
    Rigidbody2D* CarrierOf(const GameObject& go) const;
    b2Body* AcquireStaticBody(const GameObject& go);
    void ReleaseStaticBody(const GameObject& go);
    void BuildFixtures(Collider2D& c, const Affine2& toBody);
    void DestroyFixtures(Collider2D& c);
    void Detach(Collider2D& c);
    template <class F>
    void Query(Vec2 lo, Vec2 hi, F&& onFixture);

    Engine& _engine;
    std::unique_ptr<b2World> _world;
    std::vector<Collider2D*> _colliders;  // ascending id; each unregisters itself when destroyed
    std::vector<Rigidbody2D*> _rigidbodies;
    std::unordered_map<const GameObject*, Rigidbody2D*> _rigidbodyOf;
    std::unordered_map<const GameObject*, StaticBody> _staticBodies;
    uint64_t _carrierEpoch = 1;  // bumped when rigid bodies come or go, so colliders look for their body again
    uint32_t _nextColliderId = 1;
    TriggerPass _triggers;
};

}  // namespace engine
