#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/tools/SubPistolDragComponent.h"

namespace game {

// The water pistol's body: it flies in to a fixed spot and turns towards its aiming point (the provider's
// SubPistolDragComponent, which carries the water spray collider) while the child drags that point. The aiming
// point rests and returns where the scene places it: its own StartPos. A part that is off does nothing and never
// calls back.
class SubWaterPistolComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // The pistol body: moved, scaled, turned, shown and hidden.
    engine::WeakRef<engine::Transform> _waterPistolTrans;
    // Where the body rests during the stage.
    engine::WeakRef<engine::Transform> _startTrans;
    // Where the body leaves to and is parked.
    engine::WeakRef<engine::Transform> _endTrans;
    engine::WeakRef<BubblePistolCollider> _pistolCollider;
    engine::WeakRef<engine::ParticleSystem> _effect;

    // Shows the aiming point and the body and flies the body in (0.5 s, then a 0.3 s pop); onComplete is called
    // at the end, just before the aiming point becomes draggable.
    void SetPistol(std::function<void()> onComplete);
    // Locks the aiming point, turns the body back and flies it away; onComplete is called max(1.1, duraction)
    // seconds later. Only after SetPistol of a part in use.
    void EndWaterPistol(std::function<void()> onComplete, float duraction);
    // The aiming point back to where SetPistol found it and hidden, the body hidden at its park.
    void Clear() override;

    void PistolOn();
    void PistolOff();
    // Turns the body so that its upward axis points at the spray collider.
    void SearchAngle();

private:
    void Arrived(const std::function<void()>& onComplete);
    void SetSpray(bool enable);

    engine::WeakRef<SubPistolDragComponent> _dragComponent;
    engine::Sequence _sequence;
    engine::Vec3 _startDragTarget;
};

}  // namespace game
