#include <benchmark/benchmark.h>

#include "engine/Core/GameObject.h"
#include "game/stations/mechanical/wheel/BoltSetupComponent.h"
#include "game/stations/mechanical/wheel/SubBoltDragComponent.h"

#include "StationAlone.h"

using namespace engine;
using namespace game;

namespace {

// The fixed-route wheel station on a truck in the middle of its finale: the finish effect, the window leaving with
// the conveyor, the dimmer fading, the car and the jack copy coming down. The steps before the bolts are passed
// over (ended as soon as they start) and the four bolts report settled; 60 frames are measured from 0.6 s on.
struct Finale : StationAlone {
    Finale() : StationAlone("RemovableModule", EntitySelectType::Truck) {
        AbstractModuleModel& station = Station();
        for (int step = 0; step < 4; ++step) station.CompleteComponents();
        engine.StepSeconds(3);
        auto& bolts =
            *driver.Find("GameScene/ModuleSystem/Stages/RemovableModule/BoltStep")->GetComponent<BoltSetupComponent>();
        for (SubBoltDragComponent* bolt : bolts.GetDrag()) bolt->OnComplete.Invoke();
        engine.StepSeconds(0.6);
        InFinale = bolts.BoltsLeft() == 0 && station.CurrentStep() == 4;
    }
    bool InFinale = false;
};

void BM_WheelFinaleFrame(benchmark::State& state) {
    Finale finale;
    if (!finale.InFinale) {
        state.SkipWithError("the bolt step's finale did not start");
        return;
    }
    for (auto _ : state) finale.engine.Step();
}
BENCHMARK(BM_WheelFinaleFrame)->Unit(benchmark::kMicrosecond)->Iterations(60);

}  // namespace
