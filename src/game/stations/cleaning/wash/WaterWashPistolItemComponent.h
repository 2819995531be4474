#pragma once

#include <vector>

#include "engine/Render/Sprite.h"
#include "game/stations/cleaning/EFoamPointComponent.h"
#include "game/stations/cleaning/WaterPistolStage.h"

namespace game {

// The body wash's water stage: the water pistol flies in and the child rinses the car and kills its wash microbes
// with the jet. A death may bring a replacement from a free slot next to unrinsed foam; when no microbe is left
// alive every point fades clean, the car gets its wash finish and the pistol flies away; max(1.1 s, the praise
// line) after the last death the step ends. Rinsing a body point reports nothing. Without a brush stage played
// before, every point first shows the soapy look. Parts: SubPistolDragComponent, SubWaterPistolComponent,
// SubWaterLineComponent, SubWaterEffectComponent, SubWaterPistolPulsarComponent, SubWashMicrobeLogicComponent.
class WaterWashPistolItemComponent : public WaterPistolStage {
public:
    // Scene values
    // The soapy foam a point shows when the brush stage did not run.
    std::vector<const engine::Sprite*> _foamSprite;

    void SetWaterPistolItem();
    void SpawnMicrobe();

    // Wash microbes alive.
    int LiveMicrobes() const { return _complete; }

private:
    void CompleteLogic();
    void Arrived();
    void EndMicrobe();
    void EndPistol();
    void Gone();

    int _complete = 0;
};

}  // namespace game
