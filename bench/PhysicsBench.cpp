#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/PolygonCollider2D.h"

using namespace engine;

namespace {

// Counts stays, so every pair found is also delivered.
class StayCounter : public Component {
public:
    int stays = 0;
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
};

void AddTrigger(GameObject& go, int kind) {
    Collider2D* c = nullptr;
    if (kind == 0) {
        c = &go.AddComponent<CircleCollider2D>();
    } else if (kind == 1) {
        c = &go.AddComponent<BoxCollider2D>();
    } else {
        auto& p = go.AddComponent<PolygonCollider2D>();
        std::vector<Vec2> l{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0.1f, 0.5f}, {0.1f, 0}, {-0.5f, 0}};
        p.SetPoints(l);
        c = &p;
    }
    c->SetIsTrigger(true);
    go.AddComponent<StayCounter>();
}

// `count` trigger colliders (circles, boxes and concave polygons) on a grid 1.5 apart, about twice as wide as
// tall (20 x 10 for 200), no rigid bodies. One in ten wanders across its neighbours, moved once per step.
class TriggerField {
public:
    explicit TriggerField(int count) {
        int columns = static_cast<int>(std::lround(std::sqrt(2.0 * count)));
        for (int i = 0; i < count; ++i) {
            GameObject& go = engine.CreateGameObject("trigger");
            Vec3 home{static_cast<float>(i % columns) * 1.5f, static_cast<float>(i / columns) * 1.5f, 0};
            go.GetTransform().SetPosition(home);
            AddTrigger(go, i % 3);
            if (i % 10 == 0) {
                moving.push_back(&go.GetTransform());
                homes.push_back(home);
            }
        }
        engine.Get<PhysicsWorld>().FixedStep();
    }
    // Where the k-th moving trigger is at time t.
    Vec3 At(size_t k, float t) const {
        float phase = t * 3 + static_cast<float>(k);
        return homes[k] + Vec3{1.5f * std::sin(phase), 1.5f * std::cos(phase * 0.7f), 0};
    }

    Engine engine;
    std::vector<Transform*> moving;
    std::vector<Vec3> homes;
};

// One fixed step of the engine: sync, Box2D step, trigger pass and delivery to the components.
void BM_FixedStepTriggersTenthMoving(benchmark::State& state) {
    TriggerField field(static_cast<int>(state.range(0)));
    PhysicsWorld& world = field.engine.Get<PhysicsWorld>();
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t k = 0; k < field.moving.size(); ++k) field.moving[k]->SetPosition(field.At(k, t));
        world.FixedStep();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FixedStepTriggersTenthMoving)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity();

// Begin and end events as Box2D reports them.
class ContactCounter : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++begins; }
    void EndContact(b2Contact*) override { ++ends; }
    int begins = 0, ends = 0;
};

// The peer: the same sensors, moved the same way, in a plain Box2D world that tracks them with its own contacts.
// Box2D pairs sensors only when a dynamic body is involved, so each sits on a dynamic body without gravity; still
// ones fall asleep, moved ones are woken, as a game on plain Box2D would do. A stay is a walk over the touching
// contacts.
void BM_PlainBox2DSensorsTenthMoving(benchmark::State& state) {
    TriggerField field(static_cast<int>(state.range(0)));
    b2World world(b2Vec2{0, 0});
    ContactCounter counter;
    world.SetContactListener(&counter);
    std::vector<b2Body*> moving;
    for (Collider2D* c : field.engine.Get<PhysicsWorld>().Colliders()) {
        const auto& fixtures = PhysicsWorld::FixturesOf(*c);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = fixtures.front()->GetBody()->GetPosition();
        def.gravityScale = 0;
        b2Body* body = world.CreateBody(&def);
        for (b2Fixture* f : fixtures) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.isSensor = true;
            fd.density = 1;
            body->CreateFixture(&fd);
        }
        for (Transform* t : field.moving) {
            if (t == &c->GetTransform()) moving.push_back(body);
        }
    }
    world.Step(0.02f, 8, 3);
    int stays = 0;
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t k = 0; k < moving.size(); ++k) {
            Vec3 p = field.At(k, t);
            moving[k]->SetTransform({p.x, p.y}, 0);
            moving[k]->SetAwake(true);
        }
        world.Step(0.02f, 8, 3);
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            if (contact->IsTouching()) ++stays;
        }
    }
    benchmark::DoNotOptimize(stays);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlainBox2DSensorsTenthMoving)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
