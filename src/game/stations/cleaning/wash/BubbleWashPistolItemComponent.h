#pragma once

#include "game/stations/cleaning/FoamPistolStage.h"

namespace game {

// The body wash's foam stage on the car's body points (FoamPoints): the foam pistol brings the wash microbes out
// (unless they are out), and at the goal every point turns to full foam and the microbes stop. Parts:
// SubPistolDragComponent, SubBubblePistolComponent, SubHoseRender, SubPistolPulsarComponent,
// SubBubbleEffectComponent, SubWashMicrobeLogicComponent.
class BubbleWashPistolItemComponent : public FoamPistolStage {
public:
    // The stage's first-time line ("BubbleWash").
    void VoiceBegin();
    void MicrobeSpawn() override;
    void MicrobeStop() override;

protected:
    const ECreatStagePointComponent::PointList& Points() const override;
    void Arrived() override { VoiceBegin(); }
};

}  // namespace game
