#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/tools/SubBrushDragComponent.h"

namespace game {

// The brush: it slides in with the washcloth loop playing (lower while it rests), scrubs with its spray collider
// while held, and slides out still scrubbing when its stage ends. A part that is off only starts the loop sound of
// SetDrag and never calls back.
class SubBrushComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // The working position: the arrival's target (its local position, a sibling of the handle) and the
    // handle's StartPos (its world position).
    engine::WeakRef<engine::Transform> _targetTrans;
    // Where the brush enters from; Clear parks the handle there.
    engine::WeakRef<engine::Transform> _startTrans;
    // Where the brush leaves to.
    engine::WeakRef<engine::Transform> _endTrans;
    engine::WeakRef<BubblePistolCollider> _pistolCollider;
    // The brush head that pops on arrival, and its normal scale.
    engine::WeakRef<engine::Transform> _brushTrans;
    engine::Vec3 _brushSize{1, 1, 1};
    engine::WeakRef<engine::ParticleSystem> _effect;

    // Starts the washcloth loop and slides the brush in; the whole 0.75 s arrival is eased in-sine, so onComplete
    // (called before the pop) comes at about 0.52 s and the brush is draggable at 0.75 s.
    void SetDrag(std::function<void()> onComplete);
    // Locks the brush and slides it out in 2 s with its spray collider on; onComplete is called once it has gone.
    void BrushEnd(std::function<void()> onComplete);
    // Parks the brush hidden at its start; the loop sound is left as it is.
    void Clear() override;

    void EffectStart();
    void EffectEnd();

private:
    void Arrived();
    void Gone(const std::function<void()>& onComplete);
    void SetSpray(bool enable);

    engine::WeakRef<SubBrushDragComponent> _dragComponent;
    engine::Sequence _sequence;
};

}  // namespace game
