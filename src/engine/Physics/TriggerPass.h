#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"

class b2BroadPhase;
class b2Body;

namespace engine {

class Collider2D;
class Component;
class Engine;
class GameObject;
class PhysicsWorld;

// Our own trigger pairing, independent of body types (Box2D makes contacts only when a dynamic body is involved).
// A pair is two participating colliders on different bodies (so never on one object), at least one a trigger,
// whose shapes overlap. After each step the pass delivers exits (pairs gone since the last step, whatever the
// cause), then enters, then stays (every pair overlapping now, new ones included), each group in ascending (id, id).
//
// Pairs are found incrementally, as Box2D finds its contacts: each participating collider has one proxy in a
// broadphase of our own, whose fat box is moved only when the collider leaves it. Candidate pairs (fat boxes
// overlapping) persist between steps, and the exact overlap test runs only for a pair one of whose colliders moved
// or was rebuilt since the last step; for the others the answer of the last step stands.
//
// The callbacks are computed first and delivered after: handlers may switch colliders, move or destroy objects,
// which the next step sees. Receivers that became inactive or pending in the meantime are skipped.
class TriggerPass {
public:
    TriggerPass();
    ~TriggerPass();
    TriggerPass(const TriggerPass&) = delete;
    TriggerPass& operator=(const TriggerPass&) = delete;

    void Run(PhysicsWorld& world, Engine& engine);
    // A collider being destroyed: its pairs end at the next run.
    void Forget(Collider2D& collider);

private:
    struct PairSink;

    // One participating collider. Slots are reused only after the pairs that name them are gone.
    struct Proxy {
        uint32_t id = 0;                 // collider id
        Collider2D* collider = nullptr;  // valid during a run; null once the collider stopped taking part
        WeakRef<Collider2D> colliderRef;
        WeakRef<GameObject> object;  // delivery goes to the object, which may outlive its collider
        int32_t broadPhaseId = -1;
        const b2Body* body = nullptr;
        float pose[4] = {};  // the body's position and rotation as of the last run
        uint64_t build = 0;  // the collider's fixture build as of the last run
        Vec2 center;         // centre of the collider's box as of the last run
        bool trigger = false;
        bool changed = false;  // moved or rebuilt since the last run
    };
    struct Pair {
        uint32_t a = 0, b = 0;  // collider ids, a < b
        uint32_t first = 0, second = 0;  // proxy slots of a and b
        bool touching = false;
        bool fresh = true;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    enum class Kind { Exit, Enter, Stay };
    struct Event {
        uint32_t first, second;  // proxy slots
    };

    void SyncProxies(PhysicsWorld& world);
    void SyncProxy(Collider2D& collider);
    void CreateProxy(Collider2D& collider);
    void EndProxy(uint32_t slot);
    void AddCandidate(uint32_t slotA, uint32_t slotB);
    void MergeCandidates();
    void UpdatePairs();
    bool Overlaps(const Proxy& p, const Proxy& q) const;
    void Deliver(Kind kind, const Proxy& self, const Proxy& other, Engine& engine);
    static uint64_t Key(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

    std::unique_ptr<b2BroadPhase> _broadPhase;
    std::vector<Proxy> _proxies;
    std::vector<uint32_t> _freeSlots;
    std::vector<uint32_t> _ended;                // slots whose collider stopped taking part; freed after the run
    std::vector<Pair> _pairs;                    // candidates, ascending (a, b)
    std::vector<Pair> _found;                    // scratch: candidates new this run
    std::unordered_set<uint64_t> _known;         // keys of _pairs
    std::vector<Event> _exits, _enters, _stays;  // this run's deliveries
    std::vector<WeakRef<Component>> _targets;    // scratch of Deliver
};

}  // namespace engine
