/*
 * Keeps a Box2D world in step with the scene's transforms and answers overlap queries on it. A
 * fixed step syncs rigidbodies, colliders and static bodies into Box2D, steps it, writes the
 * resulting poses back and then runs the trigger pass; queries run the same sync first. Fixtures
 * carry a collider id instead of a pointer, and ids are resolved by binary search in the sorted
 * collider list. Transform versions and a counter of rigidbody changes let the sync pass over
 * colliders that stayed the same.
 */
#include "engine/Physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Body-relative poses closer than this are the same pose: write-backs round-trip through quaternions.
constexpr float kPoseTolerance = 1e-4f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

// Rotates the x axis into the world and takes its angle in the xy plane: a quarter turn about z
// maps it to (0, 1, 0) and gives pi/2.
float ZAngle(const Transform& t) {
    Vec3 right = t.Rotation() * Vec3{1, 0, 0};
    return std::atan2(right.y, right.x);
}

Affine2 PoseOf(const Transform& t) {
    return Affine2::Pose(t.Position().XY(), ZAngle(t));
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Kinematic:
            break;
    }
    return b2_kinematicBody;
}

// Box2D welds points closer than half the linear slop and cannot take a hull without area; a piece thinner than
// the linear slop is a sliver and is dropped.
bool UsablePolygon(std::vector<b2Vec2>& points) {
    std::vector<b2Vec2> kept;
    const float weld = 0.5f * b2_linearSlop;
    for (const b2Vec2& p : points) {
        bool near = std::any_of(kept.begin(), kept.end(),
                                [&](const b2Vec2& k) { return b2DistanceSquared(p, k) < weld * weld; });
        if (!near) kept.push_back(p);
    }
    if (kept.size() < 3) return false;
    // The shoelace sum is twice the signed area, and area over longest edge serves as the
    // thickness. With Box2D's default slop of 0.005, a 1 by 0.004 box has thickness 0.004 and is
    // dropped. The absolute value admits clockwise points, which a mirroring scale produces.
    float area2 = 0, longest = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        const b2Vec2& a = kept[i];
        const b2Vec2& b = kept[(i + 1) % kept.size()];
        area2 += a.x * b.y - b.x * a.y;
        longest = std::max(longest, b2Distance(a, b));
    }
    if (longest <= 0 || 0.5f * std::fabs(area2) / longest < b2_linearSlop) return false;
    points = std::move(kept);
    return true;
}

template <class F>
class QueryAdaptor : public b2QueryCallback {
public:
    explicit QueryAdaptor(F& f) : _f(f) {}
    bool ReportFixture(b2Fixture* fixture) override {
        _f(*fixture);
        // True tells Box2D to go on to the next fixture; false would end the query.
        return true;
    }

private:
    F& _f;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine), _world(std::make_unique<b2World>(b2Vec2{0, kGravity})) {
    engine.AddPhaseHook(Phase::FixedStep, 0, [this] { FixedStep(); });
}

PhysicsWorld::~PhysicsWorld() = default;

uint32_t PhysicsWorld::ColliderIdOf(b2Fixture& fixture) {
    return static_cast<uint32_t>(fixture.GetUserData().pointer);
}

const std::vector<b2Fixture*>& PhysicsWorld::FixturesOf(const Collider2D& collider) {
    return collider._fixtures;
}

// ---------------------------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::Register(Collider2D& collider) {
    if (collider._id != 0) return;
    collider._id = _nextColliderId++;
    // Appending rising ids keeps the list sorted, which the binary searches in Unregister and
    // ColliderById rely on.
    _colliders.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
    _triggers.Forget(collider);
    Detach(collider);
    auto it = std::lower_bound(_colliders.begin(), _colliders.end(), collider._id,
                               [](const Collider2D* c, uint32_t id) { return c->_id < id; });
    if (it != _colliders.end() && *it == &collider) _colliders.erase(it);
    // Reset last, because the search above still needs the id.
    collider._id = 0;
}

void PhysicsWorld::Register(Rigidbody2D& rb) {
    if (rb._registered) return;
    rb._registered = true;
    _rigidbodies.push_back(&rb);
    _rigidbodyOf.emplace(&rb.GetGameObject(), &rb);
    // Makes attached colliders fail their epoch test, so the next sync looks up their carrier
    // again.
    ++_carrierEpoch;
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
    if (rb._body) {
        // Its colliders find a new body at the next sync; their fixtures die with this one.
        for (Collider2D* c : _colliders) {
            if (c->_body != rb._body) continue;
            c->_fixtures.clear();
            c->_body = nullptr;
            c->_bodyObject = nullptr;
            c->_syncedVersion = 0;
        }
        _world->DestroyBody(rb._body);
        rb._body = nullptr;
    }
    std::erase(_rigidbodies, &rb);
    auto it = _rigidbodyOf.find(&rb.GetGameObject());
    // The entry goes only if it names this rigidbody; it may belong to another one on the same
    // object.
    if (it != _rigidbodyOf.end() && it->second == &rb) _rigidbodyOf.erase(it);
    rb._registered = false;
    ++_carrierEpoch;
}

Collider2D* PhysicsWorld::ColliderById(uint32_t id) const {
    auto it = std::lower_bound(_colliders.begin(), _colliders.end(), id,
                               [](const Collider2D* c, uint32_t v) { return c->_id < v; });
    // The search yields the first id not below the wanted one, so equality still has to be
    // checked.
    return it != _colliders.end() && (*it)->_id == id ? *it : nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Sync

void PhysicsWorld::Sync() {
    // Rigidbodies come first because CarrierOf passes over those without a body. Queries can run
    // this between steps; forces handed over then stay on the Box2D body until the next step.
    for (Rigidbody2D* rb : _rigidbodies) SyncRigidbody(*rb);
    for (Collider2D* c : _colliders) SyncCollider(*c);
    SyncStaticBodies();
    for (Rigidbody2D* rb : _rigidbodies) ApplyPendingForces(*rb);
}

void PhysicsWorld::SyncRigidbody(Rigidbody2D& rb) {
    const Transform& t = rb.GetTransform();
    // Only the object's state counts: a body whose component alone is marked keeps carrying its colliders until
    // the pass removes it, since those colliders still take part.
    const GameObject& go = rb.GetGameObject();
    bool live = go.ActiveInHierarchy() && !(_engine.AnyMarked() && go.IsPendingDestroy());
    // An inactive object gets a body too, which is then disabled below.
    if (!rb._body) {
        b2BodyDef def;
        def.position = ToB2(t.Position().XY());
        def.angle = ZAngle(t);
        def.type = ToB2(rb._bodyType);
        rb._body = _world->CreateBody(&def);
        rb._syncedVersion = t.Version();
    }
    b2Body& body = *rb._body;
    if (body.IsEnabled() != live) {
        body.SetEnabled(live);
        // Version 0 stands for "not synced", so the pose is copied again once the body is live.
        rb._syncedVersion = 0;
    }
    if (!live) return;
    if (body.GetType() != ToB2(rb._bodyType)) body.SetType(ToB2(rb._bodyType));
    if (body.GetGravityScale() != rb._gravityScale) body.SetGravityScale(rb._gravityScale);
    if (t.Version() != rb._syncedVersion) {
        // A teleport wakes the body, so a resting one falls again from its new place.
        body.SetTransform(ToB2(t.Position().XY()), ZAngle(t));
        body.SetAwake(true);
        rb._syncedVersion = t.Version();
    }
    // A velocity set by game code is handed over once, and waits while the body is disabled. After
    // that the simulation owns it, and WriteBack copies it out.
    if (rb._velocitySet) {
        body.SetLinearVelocity(ToB2(rb._velocity));
        rb._velocitySet = false;
    }
}

void PhysicsWorld::ApplyPendingForces(Rigidbody2D& rb) {
    // After the fixtures are built: a body without them has no mass yet and ignores impulses.
    if (rb._body && rb._body->IsEnabled() && rb._body->GetType() == b2_dynamicBody) {
        if (rb._pendingForce != Vec2{}) rb._body->ApplyForceToCenter(ToB2(rb._pendingForce), true);
        if (rb._pendingImpulse != Vec2{}) rb._body->ApplyLinearImpulseToCenter(ToB2(rb._pendingImpulse), true);
    }
    // Cleared even when the body could not take them, so forces on a kinematic or disabled body
    // are lost rather than saved up.
    rb._pendingForce = {};
    rb._pendingImpulse = {};
}

// Climbs from the object through its parents and returns the first rigidbody that has a body, so
// the nearest one wins. On null the caller uses a static body instead.
Rigidbody2D* PhysicsWorld::CarrierOf(const GameObject& go) const {
    if (_rigidbodyOf.empty()) return nullptr;
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent()) {
        auto it = _rigidbodyOf.find(&t->GetGameObject());
        if (it != _rigidbodyOf.end() && it->second->_body) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
    bool live = c.IsActiveAndEnabled() && !(_engine.AnyMarked() && c.IsPendingDestroy());
    if (!live) {
        if (c._body) Detach(c);
        return;
    }
    const Transform& t = c.GetTransform();
    uint64_t version = t.Version();
    // The cheap way out for an unchanged collider. A new trigger flag gets past it because the
    // setter also raises _shapeDirty.
    if (c._body && !c._shapeDirty && version == c._syncedVersion && c._syncedEpoch == _carrierEpoch) return;

    Rigidbody2D* carrier = CarrierOf(c.GetGameObject());
    const GameObject& owner = carrier ? carrier->GetGameObject() : c.GetGameObject();
    // Local to world, then world to body. With the owner at (5, 0), the collider's object at (6,
    // 2) and no turn or scale, local (1, 0) becomes (7, 2) in the world and (2, 2) on the body.
    Affine2 toBody = PoseOf(owner.GetTransform()).InversePose() * Affine2::FromAffine(t.LocalToWorld());
    // Comparing owners is not enough: an object that gains a rigidbody stays the owner while its
    // body changes from static to the rigidbody's.
    bool moved = c._bodyObject != &owner || (carrier ? c._body != carrier->_body : !c._onStaticBody);
    // A collider that travels with its carrier gets a new version but the same relative pose, so
    // its fixtures are kept.
    if (moved || c._shapeDirty || c._builtTrigger != c.IsTrigger() || !toBody.NearlyEquals(c._toBody, kPoseTolerance)) {
        if (moved) {
            Detach(c);
            c._body = carrier ? carrier->_body : AcquireStaticBody(owner);
            c._bodyObject = &owner;
            c._onStaticBody = !carrier;
        } else {
            // The body stays the same here, so the static body's user count must not change.
            DestroyFixtures(c);
        }
        BuildFixtures(c, toBody);
    }
    // Recorded even when nothing was rebuilt, so that the early return works next time.
    c._syncedVersion = version;
    c._syncedEpoch = _carrierEpoch;
}

// Moving the body is enough when its object moves, as the fixtures are stored relative to it.
void PhysicsWorld::SyncStaticBodies() {
    for (auto& [go, sb] : _staticBodies) {
        const Transform& t = go->GetTransform();
        if (t.Version() == sb.syncedVersion) continue;
        sb.body->SetTransform(ToB2(t.Position().XY()), ZAngle(t));
        sb.syncedVersion = t.Version();
    }
}

// Returns the object's one static body, creating it for the first collider and counting one user
// for each call. Detach gives the use back through ReleaseStaticBody, which destroys the body with
// its last user.
b2Body* PhysicsWorld::AcquireStaticBody(const GameObject& go) {
    StaticBody& sb = _staticBodies[&go];
    if (!sb.body) {
        const Transform& t = go.GetTransform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t.Position().XY());
        def.angle = ZAngle(t);
        sb.body = _world->CreateBody(&def);
        sb.syncedVersion = t.Version();
    }
    ++sb.users;
    return sb.body;
}

void PhysicsWorld::ReleaseStaticBody(const GameObject& go) {
    auto it = _staticBodies.find(&go);
    if (it == _staticBodies.end()) return;
    if (--it->second.users > 0) return;
    _world->DestroyBody(it->second.body);
    _staticBodies.erase(it);
}

void PhysicsWorld::BuildFixtures(Collider2D& c, const Affine2& toBody) {
    std::vector<ShapePiece> pieces;
    c.CollectLocalPieces(pieces);
    Vec3 scale = c.GetTransform().LossyScale();
    // Box2D circles cannot be stretched, so the radius takes the larger scale: 0.5 under (2, -3)
    // becomes 1.5.
    float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
    b2FixtureDef def;
    // Density 1 makes a fixture's mass equal its area, so a 2 by 3 box adds 6 to a dynamic body.
    def.density = 1;
    def.isSensor = c.IsTrigger();
    def.userData.pointer = c._id;
    for (const ShapePiece& piece : pieces) {
        // CreateFixture clones the shape, so these locals need to last only for one round.
        b2CircleShape circle;
        b2PolygonShape polygon;
        if (piece.IsCircle) {
            circle.m_p = ToB2(toBody.Point(piece.Center));
            circle.m_radius = piece.Radius * radiusScale;
            def.shape = &circle;
        } else {
            std::vector<b2Vec2> points;
            for (Vec2 v : piece.Vertices) points.push_back(ToB2(toBody.Point(v)));
            // A dropped piece adds no fixture. If none remain, the collider keeps its body but
            // cannot be hit.
            if (!UsablePolygon(points)) continue;
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            def.shape = &polygon;
        }
        c._fixtures.push_back(c._body->CreateFixture(&def));
    }
    c._toBody = toBody;
    ++c._buildCount;
    c._builtTrigger = c.IsTrigger();
    c._shapeDirty = false;
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    for (b2Fixture* f : c._fixtures) c._body->DestroyFixture(f);
    c._fixtures.clear();
}

void PhysicsWorld::Detach(Collider2D& c) {
    if (!c._body) return;
    // Fixtures must go before the release, which may destroy the body and with it whatever is
    // still attached.
    DestroyFixtures(c);
    if (c._onStaticBody) ReleaseStaticBody(*c._bodyObject);
    c._body = nullptr;
    c._bodyObject = nullptr;
    c._onStaticBody = false;
    c._syncedVersion = 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Step

void PhysicsWorld::FixedStep() {
    // The sync brings in changes made since the last step, and the write-back precedes the trigger
    // pass so that it starts with transforms at their stepped poses.
    Sync();
    _world->Step(_engine.FixedDeltaTime(), kVelocityIterations, kPositionIterations);
    WriteBack();
    _triggers.Run(*this, _engine);
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : _rigidbodies) {
        b2Body* body = rb->_body;
        if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        rb->_velocity = {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
        Transform& t = rb->GetTransform();
        Vec3 p = t.Position();
        b2Vec2 bp = body->GetPosition();
        // A body's angle keeps counting past a full turn while ZAngle stays within pi of zero. The
        // remainder gives the shortest turn: 6.4 - 0.1 = 6.3 becomes about 0.017.
        float turn = body->GetAngle() - ZAngle(t);
        turn = std::remainder(turn, 2 * Pi);
        // Box2D has no z, so the transform's own is kept. Differences up to 1e-6 are not written,
        // which spares resting bodies needless transform changes.
        if (std::fabs(bp.x - p.x) > 1e-6f || std::fabs(bp.y - p.y) > 1e-6f) t.SetPosition({bp.x, bp.y, p.z});
        // Multiplying from the left turns about the world z axis and preserves a tilt about x or
        // y.
        if (std::fabs(turn) > 1e-6f) t.SetRotation(Quat::AngleAxis(turn * Rad2Deg, {0, 0, 1}) * t.Rotation());
        // Without this the next sync would take the step's own write for a teleport and wake the
        // body.
        rb->_syncedVersion = t.Version();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Queries

template <class F>
void PhysicsWorld::Query(Vec2 lo, Vec2 hi, F&& onFixture) {
    // The box search may report fixtures that are merely near, so each caller makes its own exact
    // test.
    b2AABB box;
    box.lowerBound = ToB2(lo);
    box.upperBound = ToB2(hi);
    QueryAdaptor<F> adaptor(onFixture);
    _world->QueryAABB(&adaptor, box);
}

namespace {
// A collider with several fixtures can be reported more than once; sorting and removing repeats
// turns {7, 3, 7} into {3, 7}.
std::vector<Collider2D*> ToColliders(std::vector<uint32_t>& ids, const PhysicsWorld& world) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<Collider2D*> out;
    for (uint32_t id : ids) {
        if (Collider2D* c = world.ColliderById(id)) out.push_back(c);
    }
    return out;
}
}  // namespace

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 center, float radius) {
    Sync();
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform identity;
    // The circle's centre is already in world space, so it needs no transform of its own.
    identity.SetIdentity();
    std::vector<uint32_t> ids;
    Query(center - Vec2{radius, radius}, center + Vec2{radius, radius}, [&](b2Fixture& f) {
        for (int32 i = 0; i < f.GetShape()->GetChildCount(); ++i) {
            if (b2TestOverlap(&circle, 0, f.GetShape(), i, identity, f.GetBody()->GetTransform())) {
                ids.push_back(ColliderIdOf(f));
                // One overlapping child settles this fixture; the return leaves only the lambda
                // and the query continues.
                return;
            }
        }
    });
    return ToColliders(ids, *this);
}

std::vector<Collider2D*> PhysicsWorld::CollidersAt(Vec2 point) {
    Sync();
    std::vector<uint32_t> ids;
    Query(point, point, [&](b2Fixture& f) {
        if (f.TestPoint(ToB2(point))) ids.push_back(ColliderIdOf(f));
    });
    return ToColliders(ids, *this);
}

bool PhysicsWorld::TestPoint(const Collider2D& collider, Vec2 point) {
    Sync();
    // After the sync a collider that does not take part has no fixtures, so the result is false.
    return std::any_of(collider._fixtures.begin(), collider._fixtures.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(ToB2(point)); });
}

}  // namespace engine
