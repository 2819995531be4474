#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Render/FrameView.h"
#include "engine/Render/MaskCoverage.h"
#include "engine/Render/MaskRules.h"
#include "engine/Render/SpriteMask.h"
#include "game/stations/bodywork/paint/PaintToolComponent.h"
#include "game/stations/bodywork/paint/PaintVisualStateComponent.h"

#include "StationAlone.h"

using namespace engine;
using namespace game;

namespace {

// The fixed-route paint station alone on a truck, its can held by a finger that sweeps the nozzle to and fro
// along the middle of the body; the threshold is out of reach, so the spray goes on for as long as measured.
struct SprayStage : StationAlone {
    std::vector<Vec3> sweep;

    SprayStage() : StationAlone("PaintModule", EntitySelectType::Truck) {
        Tool()._completionThreshold = 2;
        driver.WaitFor([&] { return !Can().IsUsed; }, 8);
        driver.PointerDownWorld(0, Can().GetTransform().Position());
        engine.Step();
        Vec3 car = Car().GetTransform().Position();
        for (int i = 0; i <= 40; ++i) {
            sweep.push_back(car + Vec3{-1.6f + 3.2f * static_cast<float>(i) / 40, 1.3f + 0.3f * (i % 2), 0});
        }
    }
    PaintToolComponent& Tool() {
        return *driver.Find("GameScene/ModuleSystem/Stages/PaintModule/SprayCan")->GetComponent<PaintToolComponent>();
    }
    PaintVisualStateComponent& Layer() {
        return *driver.Find("GameScene/ModuleSystem/Stages/PaintModule/Layer")
                    ->GetComponent<PaintVisualStateComponent>();
    }
    SubPaintToolComponent& Can() {
        return *driver.Find("GameScene/ModuleSystem/Stages/PaintModule/SprayCan/Can")
                    ->GetComponent<SubPaintToolComponent>();
    }
    // One frame of the sweep.
    void Spray(size_t& i) { SweepFrame(sweep, i); }
    // Sprays until `count` masks lie on the body; false when the frames a held can needs for them run out.
    bool DropMasks(size_t count) {
        size_t i = 0;
        while (Tool().Masks().size() < count && i < 4 * count) Spray(i);
        return Tool().Masks().size() >= count;
    }
};

// A frame of spraying: the finger moves the can, its trigger meets the points, and every other frame a mask drops.
// A fixed 600 frames (12 s of spraying, up to 300 masks): the masks stay until the completion, so an open-ended run
// would pile them up without bound.
void BM_SprayFrame(benchmark::State& state) {
    SprayStage scene;
    if (!scene.Can().OnDrag) {
        state.SkipWithError("the can is not held");
        return;
    }
    size_t i = 0;
    for (auto _ : state) scene.Spray(i);
    state.counters["masks"] = static_cast<double>(scene.Tool().Masks().size());
}
BENCHMARK(BM_SprayFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// What drawing the upper layer costs the CPU once 300 masks lie on the body: the coverage of the masks that apply
// to it, over the body's pixels.
void BM_LayerCoverageOf300Masks(benchmark::State& state) {
    SprayStage scene;
    if (!scene.DropMasks(300)) {
        state.SkipWithError("the can drops no masks");
        return;
    }
    auto& layer = *scene.Layer().UpperLayer();
    FrameView view = FrameView::Main(scene.engine);
    std::vector<const SpriteMask*> masks = ApplicableMasks(layer, ParticipatingMasks(scene.engine));
    Bounds bounds = layer.Bounds();
    Vec2 a = view.WorldToPixel({bounds.Min().x, bounds.Max().y});
    Vec2 b = view.WorldToPixel({bounds.Max().x, bounds.Min().y});
    PixelRegion region{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x) + 1,
                       static_cast<int>(b.y - a.y) + 1};
    for (auto _ : state) benchmark::DoNotOptimize(MaskCoverage(view, masks, region));
    state.counters["masks"] = static_cast<double>(masks.size());
    state.counters["pixels"] = static_cast<double>(region.width) * region.height;
}
BENCHMARK(BM_LayerCoverageOf300Masks)->Unit(benchmark::kMicrosecond);

// The end of a spray with 300 masks on the body: the next touched point completes the task, the can flies off,
// and half a second later the masks all go in one frame. Measured from the completing frame to the end of that
// one.
void BM_CompletionWith300Masks(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<SprayStage>();
        if (!scene->DropMasks(300)) {
            state.SkipWithError("the can drops no masks");
            return;
        }
        std::vector<WeakRef<GameObject>> masks = scene->Tool().Masks();
        scene->Tool()._completionThreshold = 0;
        // The sweep has counted its points already: they count again, so that the next touch completes.
        for (const auto& point : scene->Layer().Points()) point->SetActiveState(true);
        size_t i = 0;
        state.ResumeTiming();
        while (masks.front().Get() && i < 200) scene->Spray(i);
        state.PauseTiming();
        if (masks.front().Get()) {
            state.SkipWithError("the spray did not complete");
            return;
        }
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CompletionWith300Masks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
