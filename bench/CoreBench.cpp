#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Core/Engine.h"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

// One frame of 1,000 active objects, each with one updating component.
void BM_FrameOf1000Updaters(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 1000; ++i) e.CreateGameObject("o").AddComponent<Spinner>();
    e.Step();
    for (auto _ : state) e.Step();
}
BENCHMARK(BM_FrameOf1000Updaters);

// Not inlined, so instruction counters (callgrind) can tell a pass of it apart.
[[gnu::noinline]] void UpdateAll(const std::vector<Component*>& components) {
    for (Component* c : components) c->Update();
}

// The peer: the same components' updates as a plain loop of virtual calls, with none of the frame around them.
void BM_PlainLoopOf1000VirtualUpdates(benchmark::State& state) {
    engine::Engine e;
    std::vector<Component*> components;
    for (int i = 0; i < 1000; ++i) components.push_back(&e.CreateGameObject("o").AddComponent<Spinner>());
    e.Step();
    for (auto _ : state) {
        UpdateAll(components);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLoopOf1000VirtualUpdates);

// 10,000 weak-reference resolutions.
void BM_Resolve10000WeakRefs(benchmark::State& state) {
    engine::Engine e;
    std::vector<WeakRef<GameObject>> refs;
    for (int i = 0; i < 10000; ++i) refs.emplace_back(&e.CreateGameObject("o"));
    for (auto _ : state) {
        for (auto& r : refs) benchmark::DoNotOptimize(r.Get());
    }
    state.SetItemsProcessed(state.iterations() * refs.size());
}
BENCHMARK(BM_Resolve10000WeakRefs);

}  // namespace
