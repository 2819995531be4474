#include "engine/Physics/TriggerPass.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/PhysicsWorld.h"

namespace engine {

namespace {

class TriggerQuery : public b2QueryCallback {
public:
    TriggerQuery(const b2Fixture& trigger, uint32_t triggerId, std::vector<uint32_t>& hits)
        : _trigger(trigger), _id(triggerId), _hits(hits) {}

    bool ReportFixture(b2Fixture* other) override {
        uint32_t otherId = PhysicsWorld::ColliderIdOf(*other);
        if (otherId == _id || other->GetBody() == _trigger.GetBody()) return true;
        // Two triggers pair once: the one with the lower id finds the other.
        if (other->IsSensor() && otherId < _id) return true;
        if (std::find(_hits.begin(), _hits.end(), otherId) != _hits.end()) return true;
        if (b2TestOverlap(_trigger.GetShape(), 0, other->GetShape(), 0, _trigger.GetBody()->GetTransform(),
                          other->GetBody()->GetTransform())) {
            _hits.push_back(otherId);
        }
        return true;
    }

private:
    const b2Fixture& _trigger;
    uint32_t _id;
    std::vector<uint32_t>& _hits;
};

uint32_t BitOf(int kind) {
    static constexpr uint32_t bits[] = {kCbTriggerExit, kCbTriggerEnter, kCbTriggerStay};
    return bits[kind];
}

}  // namespace

void TriggerPass::FindPairs(PhysicsWorld& world) {
    _current.clear();
    for (Collider2D* trigger : world.Colliders()) {
        // Only participating colliders carry fixtures after a sync; the sensor flag mirrors IsTrigger.
        if (!trigger->IsTrigger()) continue;
        const auto& fixtures = world.FixturesOf(*trigger);
        if (fixtures.empty()) continue;
        _hits.clear();
        for (const b2Fixture* f : fixtures) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
            TriggerQuery query(*f, trigger->ColliderId(), _hits);
            world.World().QueryAABB(&query, box);
        }
        for (uint32_t otherId : _hits) {
            Collider2D* other = world.ColliderById(otherId);
            if (!other) continue;
            Pair pair;
            bool first = trigger->ColliderId() < otherId;
            pair.a = first ? trigger->ColliderId() : otherId;
            pair.b = first ? otherId : trigger->ColliderId();
            pair.first = first ? trigger : other;
            pair.second = first ? other : trigger;
            pair.firstObject = &pair.first->GetGameObject();
            pair.secondObject = &pair.second->GetGameObject();
            _current.push_back(pair);
        }
    }
    std::sort(_current.begin(), _current.end());
    _current.erase(std::unique(_current.begin(), _current.end()), _current.end());
}

void TriggerPass::Run(PhysicsWorld& world, Engine& engine) {
    FindPairs(world);
    struct Event {
        Kind kind;
        Pair pair;
    };
    std::vector<Event> events;
    std::vector<Pair> gone, fresh;
    std::set_difference(_previous.begin(), _previous.end(), _current.begin(), _current.end(), std::back_inserter(gone));
    std::set_difference(_current.begin(), _current.end(), _previous.begin(), _previous.end(),
                        std::back_inserter(fresh));
    for (Pair& p : gone) events.push_back({Kind::Exit, p});
    for (Pair& p : fresh) events.push_back({Kind::Enter, p});
    for (Pair& p : _current) events.push_back({Kind::Stay, p});
    std::swap(_previous, _current);
    for (const Event& e : events) {
        Deliver(e.kind, e.pair.firstObject, e.pair.second, engine);
        Deliver(e.kind, e.pair.secondObject, e.pair.first, engine);
    }
}

void TriggerPass::Deliver(Kind kind, const WeakRef<GameObject>& self, const WeakRef<Collider2D>& other,
                          Engine& engine) {
    GameObject* receiver = self.Get();
    if (!receiver) return;
    GameObject& go = *receiver;
    if (!go.ActiveInHierarchy() || go.IsPendingDestroy()) return;
    uint32_t bit = BitOf(static_cast<int>(kind));
    std::vector<WeakRef<Component>> targets;
    for (const auto& c : go.Components()) {
        if (c->CallbackMask() & bit) targets.emplace_back(c.get());
    }
    for (const auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || !go.ActiveInHierarchy() || c->IsPendingDestroy()) continue;
        // Resolved per call: null once the other collider is destroyed.
        Collider2D* o = other.Get();
        switch (kind) {
            case Kind::Exit:
                engine.Guard("OnTriggerExit2D", c, [&] { c->OnTriggerExit2D(o); });
                break;
            case Kind::Enter:
                engine.Guard("OnTriggerEnter2D", c, [&] { c->OnTriggerEnter2D(o); });
                break;
            case Kind::Stay:
                engine.Guard("OnTriggerStay2D", c, [&] { c->OnTriggerStay2D(o); });
                break;
        }
    }
}

}  // namespace engine
