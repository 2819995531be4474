#pragma once

#include "game/stations/cleaning/FoamPistolStage.h"

namespace game {

// The windshield wash's foam stage on the car's WindShieldPoints: it brings the windshield microbes out (unless
// they are out) and lays the windshield dirt out; at the goal the points come to full opacity, the microbes stop,
// and the goal callback comes last, after the pulse has ended. Parts: SubPistolDragComponent,
// SubBubblePistolComponent, SubHoseRender, SubPistolPulsarComponent, SubBubbleEffectComponent,
// SubWindMicrobeLogicComponent, SubWindDirtSpawnComponent.
class BubbleWindPistolItemComponent : public FoamPistolStage {
public:
    BubbleWindPistolItemComponent() : FoamPistolStage(Finish::OpacityThenGoal) {}

    void MicrobeSpawn() override;
    void MicrobeStop() override;
    void SetDirt();

protected:
    const ECreatStagePointComponent::PointList& Points() const override;
    // The stage's first-time line ("BubbleWind").
    void Arrived() override;
    void AfterStart() override { SetDirt(); }
};

}  // namespace game
