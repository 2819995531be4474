#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/tools/SubPistolDragComponent.h"

namespace game {

// What the foam pistol and the air gun share: the tool rides its handle in from the hose start to its working
// point, sprays (loop sound and spray collider) while the handle is held, and rides back to the hose start when
// its stage ends. A part that is off does nothing and never calls back; HoseEnd still stops the loop source.
class BasePistolToolComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // The working point where the tool arrives and rests.
    engine::WeakRef<engine::Transform> _startTrans;
    engine::WeakRef<BubblePistolCollider> _pistolCollider;
    float _timeDown = 0.5f;
    // The short pop after the arrival.
    engine::Vec3 _scale{1.1f, 0.9f, 1};
    engine::WeakRef<engine::ParticleSystem> _effect;

    // Brings the tool in over _timeDown (in-sine); onComplete is called on arrival, before the 0.3 s pop, after
    // which the handle is draggable, its press sprays, and its OnComplete is raised.
    void SetDrag(std::function<void()> onComplete);
    // Locks the handle and takes the tool back to where SetDrag found it; onComplete is called once it has gone.
    void HoseEnd(std::function<void()> onComplete);
    // Stops the tool where it is and parks its handle; the loop sound is left as it is.
    void Clear() override;

    void EffectStart();
    void EffectEnd();

protected:
    // The loop played while the tool sprays.
    virtual AudioKey SprayLoop() const = 0;
    // The return to the hose start lasts this many times _timeDown.
    virtual float ReturnFactor() const = 0;

private:
    void Arrived();
    void SetSpray(bool enable);

    engine::WeakRef<SubPistolDragComponent> _dragComponent;
    // World: the handle's position when SetDrag began.
    engine::Vec3 _startPositionHose;
    engine::Sequence _sequence;
};

}  // namespace game
