#include <benchmark/benchmark.h>

#include <cmath>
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

// One fixed step (sync, Box2D step, trigger pass and delivery) with 200 trigger colliders on a 20 x 10 grid
// (circles, boxes and concave polygons), no rigid bodies; 20 of them wander across their neighbours every step.
void BM_FixedStep200Triggers20Moving(benchmark::State& state) {
    Engine engine;
    std::vector<Transform*> moving;
    std::vector<Vec3> homes;
    for (int i = 0; i < 200; ++i) {
        GameObject& go = engine.CreateGameObject("trigger");
        Vec3 home{static_cast<float>(i % 20) * 1.5f, static_cast<float>(i / 20) * 1.5f, 0};
        go.GetTransform().SetPosition(home);
        AddTrigger(go, i % 3);
        if (i % 10 == 0) {
            moving.push_back(&go.GetTransform());
            homes.push_back(home);
        }
    }
    PhysicsWorld& world = engine.Get<PhysicsWorld>();
    world.FixedStep();
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t k = 0; k < moving.size(); ++k) {
            float phase = t * 3 + static_cast<float>(k);
            moving[k]->SetPosition(homes[k] + Vec3{1.5f * std::sin(phase), 1.5f * std::cos(phase * 0.7f), 0});
        }
        world.FixedStep();
    }
}
BENCHMARK(BM_FixedStep200Triggers20Moving)->Unit(benchmark::kMicrosecond);

}  // namespace
