#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class SubBoltDragComponent;

// The bolt step's pulse hint: after a 1.5 s rest one bolt not yet placed, drawn at random, swells twice by 1.1,
// then the next draw; it stops for good once every bolt is placed. A press stops it (every unplaced bolt back to
// its rest scale), any release restarts it; the idle tutorial's OnTutor and OffTutor do the same. IsUsed off: no
// pulse.
class SubBoltPulsarComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    std::vector<engine::WeakRef<SubBoltDragComponent>> _dragComponents;

    // On: the rest scale from the first bolt, every bolt hooked, the pulse started.
    void SetPusar();
    void OnPulsar();
    // The pulse killed; every unplaced bolt back to the rest scale, once one was taken.
    void OffAnimation();
    void TutorOn();
    void TutorOff();
    // On: OffAnimation, then every bolt unhooked.
    void Clear() override;

    bool Pulsing() const { return _sequence.IsActive(); }
    engine::Vec3 RestSize() const { return _size; }

private:
    engine::Vec3 _size;
    engine::Sequence _sequence;
};

}  // namespace game
