#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "game/visit/Hose/HoseTemplate.h"

using namespace engine;
using namespace game;

namespace {

// A hose that counts its redraws.
class CountingHose : public SubHoseRendererComponent {
public:
    int renders = 0;
    void RenderPath() override {
        ++renders;
        SubHoseRendererComponent::RenderPath();
    }
};

// Twenty hoses of 51 points, each with its end on a tool of its own.
struct Hoses {
    Engine engine;
    std::vector<Transform*> tools;
    std::vector<CountingHose*> hoses;

    Hoses() {
        GameObject& machine = engine.CreateGameObject("Machine");
        for (int i = 0; i < 20; ++i) {
            const float x = static_cast<float>(i);
            Transform& tool = engine.CreateGameObject("Tool").GetTransform();
            HoseLayout layout{{x, -4, 0}, {x, -1, 0}, {x + 2, 1, 0}, {x + 3, 0, 0}};
            hoses.push_back(&BuildHose<CountingHose>(engine, machine.GetTransform(), layout, &tool));
            tools.push_back(&tool);
        }
        engine.Step();  // every hose has drawn its first line
    }
    int Renders() const {
        int count = 0;
        for (const CountingHose* hose : hoses) count += hose->renders;
        return count;
    }
};

// A frame in which every tool moved: each hose rebuilds its curve and samples 51 points.
void BM_FrameOf20HosesWithMovingEnds(benchmark::State& state) {
    Hoses scene;
    float dx = 0.01f;
    for (auto _ : state) {
        for (Transform* tool : scene.tools) tool->SetPosition(tool->Position() + Vec3{dx, 0, 0});
        dx = -dx;
        scene.engine.Step();
    }
    state.counters["redraws/frame"] = benchmark::Counter(scene.Renders() - 20, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOf20HosesWithMovingEnds)->Unit(benchmark::kMicrosecond);

// A frame in which no tool moved: no hose samples anything.
void BM_FrameOf20HosesWithStillEnds(benchmark::State& state) {
    Hoses scene;
    for (auto _ : state) scene.engine.Step();
    state.counters["redraws/frame"] = benchmark::Counter(scene.Renders() - 20, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOf20HosesWithStillEnds)->Unit(benchmark::kMicrosecond);

}  // namespace
