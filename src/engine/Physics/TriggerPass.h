#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/WeakRef.h"

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class PhysicsWorld;

// Our own trigger pairing, independent of body types (Box2D makes contacts only when a dynamic body is involved).
// A pair is two participating colliders on different bodies (so never on one object), at least one a trigger,
// whose shapes overlap: found by querying the broadphase with each trigger's box and confirmed with the exact
// overlap test. After each step the pass delivers exits (pairs gone since the last step, whatever the cause), then
// enters, then stays (every pair overlapping now, new ones included), each group in ascending (id, id).
//
// The callbacks are computed first and delivered after: handlers may switch colliders, move or destroy objects,
// which the next step sees. Receivers that became inactive or pending in the meantime are skipped.
class TriggerPass {
public:
    void Run(PhysicsWorld& world, Engine& engine);

private:
    // Each side keeps its object apart from its collider: a collider destroyed mid-contact still owes its own
    // object the exit.
    struct Pair {
        uint32_t a = 0, b = 0;  // collider ids, a < b
        WeakRef<Collider2D> first, second;
        WeakRef<GameObject> firstObject, secondObject;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };
    enum class Kind { Exit, Enter, Stay };

    void FindPairs(PhysicsWorld& world);
    void Deliver(Kind kind, const WeakRef<GameObject>& self, const WeakRef<Collider2D>& other, Engine& engine);

    std::vector<Pair> _previous;
    std::vector<Pair> _current;
    std::vector<uint32_t> _hits;  // scratch: colliders already paired with the trigger being queried
};

}  // namespace engine
