#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/tools/BrushBubbleCollider.h"
#include "game/stations/tools/SubBrushDragComponent.h"

namespace game {

// The brush's soap particles: 10 a second while the brush rests, 25 while it is held off the foam, 75 while it
// touches at least one stage point. A press or a release settles the rate 0.05 s later from the brush's state at
// that moment. A part that is off does nothing.
class SubBrushEffectComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<BrushBubbleCollider> _brushCollider;
    engine::WeakRef<engine::ParticleSystem> _effect;

    void SetBrushEffect();
    // Particles stopped; the collider's count is left as it is.
    void Clear() override;

    void EffectComplete();
    void EffectStart();
    void EffectEnd();
    void EffectClose();

private:
    void SetRate(float rate);

    engine::WeakRef<SubBrushDragComponent> _dragComponent;
    engine::TweenHandle _sequence;
};

}  // namespace game
