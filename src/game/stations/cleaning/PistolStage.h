#pragma once

#include <functional>

#include "game/stations/cleaning/WashTargetStage.h"
#include "game/stations/tools/SubBubbleEffectComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "game/stations/tools/SubPistolPulsarComponent.h"
#include "game/visit/Hose/SubHoseRender.h"

namespace game {

// A wash stage whose tool is a pistol on a hose, TPistol (the foam pistol or the air gun): the tool rides in along
// its hose, pulses while idle, sprays particles while pressed and rides back. These are the one-call steps its
// start and finish are made of. Parts: SubPistolDragComponent, TPistol, SubHoseRender, SubPistolPulsarComponent,
// SubBubbleEffectComponent.
template <class TTarget, class TPistol>
class PistolStage : public WashTargetStage<TTarget> {
public:
    ToolHandle* GetDrag() const override { return this->template FindPart<SubPistolDragComponent>(); }

    void SetHose() { this->template Part<SubHoseRender>().SetHose(); }
    void SetPistol(std::function<void()> onArrived) { this->template Part<TPistol>().SetDrag(std::move(onArrived)); }
    void SetPulsar() { this->template Part<SubPistolPulsarComponent>().SetPulsar(); }
    void SetEffect() { this->template Part<SubBubbleEffectComponent>().SetEffect(); }
    void EndHose(std::function<void()> onGone) { this->template Part<TPistol>().HoseEnd(std::move(onGone)); }
    void EndBubbleEffect() { this->template Part<SubBubbleEffectComponent>().BubbleEnd(); }
    void EndPulsar() { this->template Part<SubPistolPulsarComponent>().EndPulsar(); }
};

}  // namespace game
