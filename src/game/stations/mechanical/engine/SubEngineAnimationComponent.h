#pragma once

#include <functional>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class AudioSystemProvider;
class EEngineColliderComponent;

// The engine run that closes the fluids task: the car's Engine finish effect, the car type's start and idle
// sounds, the oil filler's propeller spun up, its two pistons pumped and its mechanism rocked over _timeOn, and the
// three fillers shaken (the oil one at _enginePower, the others at half) over _timeOn + _timeOff, fading; then the
// loop sound fades out and the task is called back. IsUsed off: only a wait of _timeOff before the call back.
class SubEngineAnimationComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::Vec3 _rotatePropeller{0, 0, 1080};
    float _enginePower = 0.3f;
    float _timeOn = 3;
    float _timeOff = 1;

    // Runs the engine; onComplete (when given) once at the end.
    void SetAnimation(std::function<void()> onComplete);
    // The start and idle clips of the car type, one after the other on the loop source; other types play nothing.
    void PlayEngineSound(EntitySelectType entity);
    // On: the run's sequences killed; a killed run never calls back. Off: nothing.
    void Clear() override;

    // The current piston and mechanism phases (1 out, 2 back and forth, 3 home; 0 before); for tests.
    int PistonPhase() const { return _pistonPhase; }
    int MechaPhase() const { return _mechaPhase; }
    bool Running() const { return _engineSequence.IsActive(); }

private:
    void SpinPropeller(EEngineColliderComponent& oil);
    void PumpPistons(EEngineColliderComponent& oil);
    void RockMechanism(EEngineColliderComponent& oil);
    void Shake(EEngineColliderComponent& oil, EEngineColliderComponent* wash, EEngineColliderComponent* antifreeze,
               std::function<void()> onComplete);
    float Phase() const { return _timeOn / 9; }

    engine::Sequence _sequence;
    engine::Sequence _engineSequence;
    engine::Sequence _pistolSequence;
    engine::Sequence _mechaSequence;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    int _pistonPhase = 0;
    int _mechaPhase = 0;
};

}  // namespace game
