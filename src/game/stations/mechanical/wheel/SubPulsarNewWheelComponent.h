#pragma once

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class ENewWheelDragComponent;

// The new-wheel step's pulse hint: the wheel on the conveyor swells by _size now and then (WheelPulse, from its
// scale when the pulse was set up); a press stops it, the wheel's return restarts it, the idle tutorial's OnTutor
// and OffTutor stop and restart it. IsUsed off: no pulse.
class SubPulsarNewWheelComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    float _size = 1.1f;

    // On: takes the car's new wheel and its scale, starts the pulse and hooks the handlers.
    void SetPulsar();
    void ScaleSizeWheel();
    void DisableAnimation();
    void TutorOn();
    void TutorOff();
    // On: the pulse killed, the handlers unhooked.
    void EndPulsar();
    void Clear() override { EndPulsar(); }

    bool Pulsing() const { return _sizeSequence.IsActive(); }

private:
    engine::Vec3 _startSize;
    engine::Vec3 _endSize;
    engine::WeakRef<ENewWheelDragComponent> _wheel;
    engine::Sequence _sizeSequence;
};

}  // namespace game
