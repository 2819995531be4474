#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Render/Sprite.h"
#include "game/stations/cleaning/EFoamPointComponent.h"
#include "game/stations/cleaning/WashTargetStage.h"

namespace game {

// The body wash's foam stage: the foam pistol rides in along its hose, the child foams the car's body points, and
// when enough of them are foamed every point turns to full foam, the microbes stop and the pistol rides back; its
// return ends the step. Parts: SubPistolDragComponent, SubBubblePistolComponent, SubHoseRender,
// SubPistolPulsarComponent, SubBubbleEffectComponent, SubWashMicrobeLogicComponent.
class BubbleWashPistolItemComponent : public WashTargetStage<EFoamPointComponent> {
public:
    // Scene values
    std::vector<const engine::Sprite*> _bubbleSprite;
    // The smallest and largest scale of a foam point.
    engine::Vec2 _bubleScale{0, 0};

    void SetBubblePistolItem();
    ToolHandle* GetDrag() const override;
    // The stage's first-time line ("BubbleWash").
    void VoiceBegin();

    void SetHose();
    void SetPistol(std::function<void()> onArrived);
    void SetPulsar();
    void SetEffect();
    void EndHose(std::function<void()> onGone);
    void EndBubbleEffect();
    void EndPulsar();
    void MicrobeSpawn();
    void MicrobeStop();

    float Hits() const { return _complete; }
    float Goal() const { return _completeEnd; }

private:
    void CompleteLogic();
    void EndBubble();

    float _complete = 0;
};

}  // namespace game
