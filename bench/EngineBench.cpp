#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/mechanical/engine/PourOilComponent.h"
#include "game/stations/mechanical/engine/SubBottleDraggableComponent.h"

#include "StationAlone.h"

using namespace engine;
using namespace game;

namespace {

// The fixed-route engine station alone in the stage list, on a passenger car, in its fluids step: the bottles are on
// their row with the pulse hint running, and a finger holds the oil bottle and carries it to and fro across the
// three fillers, so every frame moves the bottle, pairs its trigger with the fillers (entering and leaving them)
// and switches its outline.
struct FluidsStep : StationAlone {
    std::vector<Vec3> sweep;
    SubBottleDraggableComponent* oil = nullptr;

    FluidsStep() : StationAlone("EngineModule", EntitySelectType::PassengerCar) {
        engine.Step();
        // Straight to the fluids step: its own start hides the gear set the earlier steps would have used.
        PourOilComponent& fluids = *Station().ComponentProvider->GetModuleComponent<PourOilComponent>();
        fluids.SetPourOil();
        for (const auto& ref : fluids._subComponent) {
            if (ref->Type == Bottle::OilBottle) oil = ref.Get();
        }
        driver.WaitFor([&] { return oil->_boxCollider->Enabled(); }, 5);
        auto& fillers = *Car().GetEntityComponent<EEngineSystemComponent>();
        Vec3 from = fillers.Filler(0)->GetTransform().Position() - Vec3{2, 0, 0};
        Vec3 to = fillers.Filler(2)->GetTransform().Position() + Vec3{2, 0, 0};
        for (int i = 0; i <= 30; ++i) sweep.push_back(from + (to - from) * (static_cast<float>(i) / 30));
        driver.PointerDownWorld(0, oil->GetTransform().Position());
        engine.Step();
    }
};

void BM_FluidsStepFrame(benchmark::State& state) {
    FluidsStep scene;
    if (!scene.oil || !scene.oil->Drag) {
        state.SkipWithError("the fluids step did not start with the oil bottle held");
        return;
    }
    size_t i = 0;
    for (auto _ : state) scene.SweepFrame(scene.sweep, i);
}
BENCHMARK(BM_FluidsStepFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
