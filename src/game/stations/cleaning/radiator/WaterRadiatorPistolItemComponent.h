#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "game/stations/cleaning/ERadiatorAnimationComponent.h"
#include "game/stations/cleaning/WaterPistolStage.h"

namespace game {

// The radiator wash's water stage: the water pistol flies in and the radiator behind the foam turns clean; the
// child rinses the radiator's foam points, each first rinse counting, and at the goal every point fades clean and
// the pistol leaves. Then the points are cleared, the radiator finish effect plays and a light sweeps over the
// radiator; the sweep's end (2.6 s after the goal rinse) ends the step. Without a foam stage played before, every
// point first shows full foam. Parts: SubPistolDragComponent, SubWaterPistolComponent, SubWaterLineComponent,
// SubWaterEffectComponent, SubWaterPistolPulsarComponent, SubRadiatorDirtSpawnComponent.
class WaterRadiatorPistolItemComponent : public WaterPistolStage {
public:
    // The scale range of the foam a standalone water stage lays.
    static constexpr engine::Vec2 kStandaloneScale{1.7f, 2};

    // Scene values
    // The foam a point shows when the foam stage did not run.
    std::vector<const engine::Sprite*> _foamSprite;

    void SetWaterPistolItem();
    // The radiator dirt is tinted when an earlier stage of the station did not run.
    void FadeDirt();

    float Rinsed() const { return _complete; }
    float Goal() const { return _completeEnd; }

private:
    void Arrived();
    void CompleteLogic();
    void EndBubble();
    void EndPistol();
    void Gone();

    float _complete = 0;
    engine::WeakRef<ERadiatorAnimationComponent> _radiator;
};

}  // namespace game
