#pragma once

#include "game/stations/cleaning/FoamPistolStage.h"

namespace game {

// The radiator wash's foam stage on the car's RadiatorFoamPoints, without microbes. Parts: SubPistolDragComponent,
// SubBubblePistolComponent, SubHoseRender, SubPistolPulsarComponent, SubBubbleEffectComponent.
class BubbleRadiatorPistolItemComponent : public FoamPistolStage {
protected:
    const ECreatStagePointComponent::PointList& Points() const override;
    // The stage's first-time line ("BubbleRadiator").
    void Arrived() override;
};

}  // namespace game
