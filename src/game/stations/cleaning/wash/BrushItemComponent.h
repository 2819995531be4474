#pragma once

#include <functional>
#include <vector>

#include "engine/Render/Sprite.h"
#include "game/stations/cleaning/EFoamPointComponent.h"
#include "game/stations/cleaning/WashTargetStage.h"

namespace game {

// The body wash's brush stage: the brush slides in and the child scrubs the foamed body points into soap stains;
// when enough of them are scrubbed the points stop counting (those left keep their foam) and the brush slides out
// still scrubbing; its leaving ends the step. Without a foam stage played before, every point first shows full
// foam. Parts: SubBrushDragComponent, SubBrushComponent, SubBrushRotateComponent, SubBrushEffectComponent,
// SubBrushPulsarComponent, SubWashMicrobeLogicComponent.
class BrushItemComponent : public WashTargetStage<EFoamPointComponent> {
public:
    // Scene values
    // The foam a point shows when the foam stage did not run.
    std::vector<const engine::Sprite*> _bubbleSprite;
    // The stains the brush leaves.
    std::vector<const engine::Sprite*> _soapSprite;

    void SetBrushItem();
    // The stage's own finish: the goal callback, praise, the pulse ended and the brush sent away; its leaving
    // ends the step.
    void CompleteComponentLogic() override;
    ToolHandle* GetDrag() const override;

    void SetDrag(std::function<void()> onArrived);
    void SetRotate();
    void SetEffect();
    void SetPulsar();
    void EndPulsar();
    void MicrobeSpawn();

    float Hits() const { return _complete; }
    float Goal() const { return _completeEnd; }

private:
    void CompleteLogic();
    void EndBrush();
    void VoiceBegin();
    void Gone();

    float _complete = 0;
};

}  // namespace game
