#pragma once

#include <functional>

#include "game/stations/cleaning/EFoamPointComponent.h"
#include "game/stations/cleaning/MicrobeType.h"
#include "game/stations/cleaning/WashTargetStage.h"

namespace game {

// A water stage of a wash: the water pistol flies in and the child rinses the station's points with its jet. These
// are the one-call steps its start and finish are made of, and the bookkeeping of the stages whose goal waits for
// the microbes' deaths. Parts: SubPistolDragComponent (the aiming point), SubWaterPistolComponent,
// SubWaterLineComponent, SubWaterEffectComponent, SubWaterPistolPulsarComponent.
class WaterPistolStage : public WashTargetStage<EFoamPointComponent> {
public:
    ToolHandle* GetDrag() const override;

    void SetPistol(std::function<void()> onArrived);
    void SetPulsar();
    void SetWaterLine();
    void SetEffect();

protected:
    // The jet stops: the pulse cleared, the jet closed (when its part is in use), the spray particles cleared.
    void StopJet();
    // The pistol leaves (1.1 s), waits for the rest of `wait`, then `onGone`.
    void EndWaterPistol(std::function<void()> onGone, float wait);
    // Every microbe picked for this run of `kind` reports its death to `onDeath` (replacing its earlier handler);
    // gives how many there are.
    int WatchMicrobes(MicrobeType kind, const std::function<void()>& onDeath) const;
    // After a death: whether the stage's microbe part TLogic sent a replacement, which reports to `onDeath`.
    template <class TLogic>
    bool Replaced(std::function<void()> onDeath) const {
        TLogic* microbes = FindPart<TLogic>();
        return microbes && microbes->MicrobeSpawnAfterDeath(std::move(onDeath));
    }
};

}  // namespace game
