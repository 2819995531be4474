#include "engine/Physics/TriggerPass.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/PhysicsWorld.h"

namespace engine {

namespace {

uint32_t BitOf(int kind) {
    static constexpr uint32_t bits[] = {kCbTriggerExit, kCbTriggerEnter, kCbTriggerStay};
    return bits[kind];
}

void* SlotData(uint32_t slot) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(slot));
}

uint32_t SlotOf(void* data) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data));
}

// The box around every piece of a collider, as Box2D last placed them.
b2AABB BoxOf(const std::vector<b2Fixture*>& fixtures) {
    b2AABB box = fixtures.front()->GetAABB(0);
    for (size_t i = 1; i < fixtures.size(); ++i) box.Combine(fixtures[i]->GetAABB(0));
    return box;
}

}  // namespace

// Receives the broadphase's new overlaps of fat boxes.
struct TriggerPass::PairSink {
    TriggerPass& pass;
    void AddPair(void* a, void* b) { pass.AddCandidate(SlotOf(a), SlotOf(b)); }
};

TriggerPass::TriggerPass() : _broadPhase(std::make_unique<b2BroadPhase>()) {}

TriggerPass::~TriggerPass() = default;

// ---------------------------------------------------------------------------------------------------------------
// Proxies

void TriggerPass::SyncProxies(PhysicsWorld& world) {
    for (Collider2D* c : world.Colliders()) SyncProxy(*c);
}

void TriggerPass::SyncProxy(Collider2D& c) {
    // Only participating colliders carry fixtures after a sync.
    const std::vector<b2Fixture*>& fixtures = PhysicsWorld::FixturesOf(c);
    if (fixtures.empty()) {
        if (c._triggerSlot >= 0) EndProxy(static_cast<uint32_t>(c._triggerSlot));
        return;
    }
    if (c._triggerSlot < 0) {
        CreateProxy(c);
        return;
    }
    Proxy& p = _proxies[c._triggerSlot];
    const b2Body* body = c._body;
    const b2Transform& xf = body->GetTransform();
    float pose[4] = {xf.p.x, xf.p.y, xf.q.s, xf.q.c};
    bool rebuilt = p.build != c._buildCount || p.body != body;
    p.changed = rebuilt || !std::equal(pose, pose + 4, p.pose);
    if (!p.changed) return;
    std::copy(pose, pose + 4, p.pose);
    p.body = body;
    p.build = c._buildCount;
    p.trigger = c.IsTrigger();
    b2AABB box = BoxOf(fixtures);
    // The displacement lets the fat box reach ahead in the direction of motion.
    b2Vec2 center = box.GetCenter();
    _broadPhase->MoveProxy(p.broadPhaseId, box, center - b2Vec2(p.center.x, p.center.y));
    p.center = {center.x, center.y};
    // A rebuild may have changed what the collider pairs with (its trigger flag, its body): pair it afresh.
    if (rebuilt) _broadPhase->TouchProxy(p.broadPhaseId);
}

void TriggerPass::CreateProxy(Collider2D& c) {
    uint32_t slot;
    if (_freeSlots.empty()) {
        slot = static_cast<uint32_t>(_proxies.size());
        _proxies.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    const std::vector<b2Fixture*>& fixtures = PhysicsWorld::FixturesOf(c);
    const b2Body* body = c._body;
    const b2Transform& xf = body->GetTransform();
    Proxy& p = _proxies[slot];
    p = Proxy{};
    p.id = c.ColliderId();
    p.collider = &c;
    p.colliderRef = &c;
    p.object = &c.GetGameObject();
    p.body = body;
    p.pose[0] = xf.p.x;
    p.pose[1] = xf.p.y;
    p.pose[2] = xf.q.s;
    p.pose[3] = xf.q.c;
    p.build = c._buildCount;
    p.trigger = c.IsTrigger();
    p.changed = true;
    b2AABB box = BoxOf(fixtures);
    p.center = {box.GetCenter().x, box.GetCenter().y};
    p.broadPhaseId = _broadPhase->CreateProxy(box, SlotData(slot));
    c._triggerSlot = static_cast<int32_t>(slot);
}

void TriggerPass::EndProxy(uint32_t slot) {
    Proxy& p = _proxies[slot];
    if (!p.collider) return;
    p.collider->_triggerSlot = -1;
    p.collider = nullptr;
    _broadPhase->DestroyProxy(p.broadPhaseId);
    p.broadPhaseId = -1;
    _ended.push_back(slot);
}

void TriggerPass::Forget(Collider2D& collider) {
    if (collider._triggerSlot >= 0) EndProxy(static_cast<uint32_t>(collider._triggerSlot));
}

// ---------------------------------------------------------------------------------------------------------------
// Pairs

void TriggerPass::AddCandidate(uint32_t slotA, uint32_t slotB) {
    const Proxy& p = _proxies[slotA];
    const Proxy& q = _proxies[slotB];
    if (p.body == q.body || (!p.trigger && !q.trigger)) return;
    bool pFirst = p.id < q.id;
    Pair pair;
    pair.a = pFirst ? p.id : q.id;
    pair.b = pFirst ? q.id : p.id;
    pair.first = pFirst ? slotA : slotB;
    pair.second = pFirst ? slotB : slotA;
    if (!_known.insert(Key(pair.a, pair.b)).second) return;
    _found.push_back(pair);
}

void TriggerPass::MergeCandidates() {
    if (_found.empty()) return;
    std::sort(_found.begin(), _found.end());
    size_t middle = _pairs.size();
    _pairs.insert(_pairs.end(), _found.begin(), _found.end());
    std::inplace_merge(_pairs.begin(), _pairs.begin() + static_cast<std::ptrdiff_t>(middle), _pairs.end());
    _found.clear();
}

bool TriggerPass::Overlaps(const Proxy& p, const Proxy& q) const {
    for (const b2Fixture* f : PhysicsWorld::FixturesOf(*p.collider)) {
        for (const b2Fixture* g : PhysicsWorld::FixturesOf(*q.collider)) {
            if (!b2TestOverlap(f->GetAABB(0), g->GetAABB(0))) continue;
            if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                              g->GetBody()->GetTransform())) {
                return true;
            }
        }
    }
    return false;
}

void TriggerPass::UpdatePairs() {
    // A pair is tested again only when one side moved or was rebuilt; it is dropped once its fat boxes part or it
    // can no longer pair, and found again by the broadphase when that changes.
    for (auto* list : {&_exits, &_enters, &_stays}) list->clear();
    size_t kept = 0;
    for (Pair pair : _pairs) {
        const Proxy& p = _proxies[pair.first];
        const Proxy& q = _proxies[pair.second];
        bool keep = p.collider && q.collider;
        bool now = keep && pair.touching;
        if (keep && (pair.fresh || p.changed || q.changed)) {
            keep = p.body != q.body && (p.trigger || q.trigger) &&
                   _broadPhase->TestOverlap(p.broadPhaseId, q.broadPhaseId);
            now = keep && Overlaps(p, q);
        }
        if (pair.touching && !now) _exits.push_back({pair.first, pair.second});
        if (!pair.touching && now) _enters.push_back({pair.first, pair.second});
        if (now) _stays.push_back({pair.first, pair.second});
        if (!keep) {
            _known.erase(Key(pair.a, pair.b));
            continue;
        }
        pair.touching = now;
        pair.fresh = false;
        _pairs[kept++] = pair;
    }
    _pairs.resize(kept);
}

// ---------------------------------------------------------------------------------------------------------------
// Run and delivery

void TriggerPass::Run(PhysicsWorld& world, Engine& engine) {
    SyncProxies(world);
    PairSink sink{*this};
    _broadPhase->UpdatePairs(&sink);
    MergeCandidates();
    UpdatePairs();
    // Handlers cannot reach the pass, so the lists stand while they run. Colliders destroyed meanwhile end their
    // proxies for the next run; the slots that ended before this one are free once their exits are delivered.
    std::vector<uint32_t> ended = std::move(_ended);
    _ended.clear();
    const std::pair<Kind, const std::vector<Event>*> groups[] = {
        {Kind::Exit, &_exits}, {Kind::Enter, &_enters}, {Kind::Stay, &_stays}};
    for (const auto& [kind, events] : groups) {
        for (const Event& e : *events) {
            Deliver(kind, _proxies[e.first], _proxies[e.second], engine);
            Deliver(kind, _proxies[e.second], _proxies[e.first], engine);
        }
    }
    _freeSlots.insert(_freeSlots.end(), ended.begin(), ended.end());
}

void TriggerPass::Deliver(Kind kind, const Proxy& self, const Proxy& other, Engine& engine) {
    GameObject* receiver = self.object.Get();
    if (!receiver) return;
    GameObject& go = *receiver;
    if (!go.ActiveInHierarchy() || go.IsPendingDestroy()) return;
    uint32_t bit = BitOf(static_cast<int>(kind));
    // Handlers may add components: this event goes to those there now. Delivery never nests, so one scratch list
    // serves.
    _targets.clear();
    for (const auto& c : go.Components()) {
        if (c->CallbackMask() & bit) _targets.emplace_back(c.get());
    }
    for (const auto& ref : _targets) {
        Component* c = ref.Get();
        if (!c || !go.ActiveInHierarchy() || c->IsPendingDestroy()) continue;
        // Resolved per call: null once the other collider is destroyed.
        Collider2D* o = other.colliderRef.Get();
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
