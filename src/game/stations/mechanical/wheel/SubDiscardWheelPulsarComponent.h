#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class EDiscardWhellDragModel;

// The old-wheel step's pulse hint and pick-up sound: the waiting wheel swells to _size now and then (WheelPulse);
// a press stops it and plays the pick-up sound, the wheel's return restarts it, the idle tutorial's OnTutor and
// OffTutor stop and restart it. IsUsed off: no pulse and no sound.
class SubDiscardWheelPulsarComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    float _size = 1.1f;

    // On: takes the car's old wheel, starts the pulse and hooks the handlers.
    void SetPulsar();
    void ScaleSizeWheel();
    void PlaySound();
    void DisableAnimation();
    void TutorOn();
    void TutorOff();
    void EndPulsar();
    // On: the pulse killed and the handlers unhooked.
    void Clear() override;

    bool Pulsing() const { return _sizeSequence.IsActive(); }

private:
    engine::WeakRef<EDiscardWhellDragModel> _wheel;
    engine::Sequence _sizeSequence;
};

}  // namespace game
