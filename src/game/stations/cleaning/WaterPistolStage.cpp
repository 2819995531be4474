/*
 * Passes the steps of a water stage on to the parts that carry them out, so a stage can be written
 * as a short series of calls. The Set methods bring in the pistol, pulse, jet and spray; at the
 * end StopJet comes before EndWaterPistol, so the water is off while the pistol leaves.
 * WatchMicrobes works on the car's part instead, because the microbes belong to the car and not to
 * the stage.
 */
#include "game/stations/cleaning/WaterPistolStage.h"

#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "game/stations/tools/SubWaterEffectComponent.h"
#include "game/stations/tools/SubWaterLineComponent.h"
#include "game/stations/tools/SubWaterPistolComponent.h"
#include "game/stations/tools/SubWaterPistolPulsarComponent.h"

namespace game {

ToolHandle* WaterPistolStage::GetDrag() const {
    return FindPart<SubPistolDragComponent>();
}

void WaterPistolStage::SetPistol(std::function<void()> onArrived) {
    Part<SubWaterPistolComponent>().SetPistol(std::move(onArrived));
}

void WaterPistolStage::SetPulsar() {
    Part<SubWaterPistolPulsarComponent>().SetPulsar();
}

void WaterPistolStage::SetWaterLine() {
    Part<SubWaterLineComponent>().SetWaterLine();
}

void WaterPistolStage::SetEffect() {
    Part<SubWaterEffectComponent>().SetEffect();
}

void WaterPistolStage::StopJet() {
    Part<SubWaterPistolPulsarComponent>().Clear();
    SubWaterLineComponent& line = Part<SubWaterLineComponent>();
    if (line.IsUsed) line.WaterOff();
    Part<SubWaterEffectComponent>().Clear();
}

void WaterPistolStage::EndWaterPistol(std::function<void()> onGone, float wait) {
    Part<SubWaterPistolComponent>().EndWaterPistol(std::move(onGone), wait);
}

int WaterPistolStage::WatchMicrobes(MicrobeType kind, const std::function<void()>& onDeath) const {
    const MicrobeInfo* microbes = CarPart<EMicrobeCreatePointComponent>().Info(kind);
    // Without an entry for this kind no handler is set, and the caller gets 0 deaths to wait for.
    if (!microbes) return 0;
    for (const auto& ref : microbes->CurrentMicrobePoint) {
        if (EMicrobeComponent* microbe = ref.Get()) microbe->onComplete = onDeath;
    }
    return static_cast<int>(microbes->CurrentMicrobePoint.size());
}

}  // namespace game
