/*
 * Makes the car's old wheel pulse while it waits, and plays a sound when it is pressed. SetPulsar
 * finds the wheel, starts the pulse and hooks this component to the wheel's drag and tutorial
 * events, which from then on stop and restart one shared sequence. Clear undoes the hooks and
 * forgets the wheel, so a restart does nothing until the next SetPulsar.
 */
#include "game/stations/mechanical/wheel/SubDiscardWheelPulsarComponent.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWhellDragModel.h"
#include "game/stations/mechanical/wheel/WheelStepStart.h"

namespace game {

void SubDiscardWheelPulsarComponent::SetPulsar() {
    if (!IsUsed) return;
    auto* holder = StationLinks::CarComponent<EDiscardWheelComponent>(StationLinks::Module(*this));
    EDiscardWhellDragModel* wheel = holder ? holder->EDiscardWhellDragModel.Get() : nullptr;
    // Stored even when null: ScaleSizeWheel reads this reference and returns without a wheel.
    _wheel = wheel;
    ScaleSizeWheel();
    if (!wheel) return;
    wheel->OnDragDown.Add(this, &SubDiscardWheelPulsarComponent::DisableAnimation);
    wheel->OnDragDown.Add(this, &SubDiscardWheelPulsarComponent::PlaySound);
    wheel->OnDragUp.Add(this, &SubDiscardWheelPulsarComponent::ScaleSizeWheel);
    wheel->OnTutor.Add(this, &SubDiscardWheelPulsarComponent::TutorOn);
    wheel->OffTutor.Add(this, &SubDiscardWheelPulsarComponent::TutorOff);
}

void SubDiscardWheelPulsarComponent::ScaleSizeWheel() {
    EDiscardWhellDragModel* wheel = _wheel.Get();
    if (!wheel) return;
    // Ends the previous pulse first, since two sequences would write the same scale.
    _sizeSequence.Kill();
    _sizeSequence = WheelPulse(*this, wheel->GetTransform(), {1, 1, 1}, {_size, _size, _size});
}

void SubDiscardWheelPulsarComponent::PlaySound() {
    if (AudioSystemProvider* audio = StationLinks::Audio(StationLinks::Module(*this)))
        audio->PlaySoundEffect(AudioKey::metal_small_movement_06_Engine, 0.5f);
}

void SubDiscardWheelPulsarComponent::DisableAnimation() {
    _sizeSequence.Kill();
}

void SubDiscardWheelPulsarComponent::TutorOn() {
    if (IsUsed) _sizeSequence.Kill();
}

void SubDiscardWheelPulsarComponent::TutorOff() {
    if (IsUsed) ScaleSizeWheel();
}

void SubDiscardWheelPulsarComponent::EndPulsar() {
    // Stops the pulse only; the handlers stay hooked until Clear.
    if (IsUsed) _sizeSequence.Kill();
}

void SubDiscardWheelPulsarComponent::Clear() {
    // The same test as in SetPulsar, so IsUsed must not change in between, or the handlers would
    // stay hooked.
    if (!IsUsed) return;
    _sizeSequence.Kill();
    EDiscardWhellDragModel* wheel = _wheel.Get();
    if (!wheel) return;
    // These mirror the Adds in SetPulsar; a handler added there needs its Remove here.
    wheel->OnDragDown.Remove(this, &SubDiscardWheelPulsarComponent::DisableAnimation);
    wheel->OnDragDown.Remove(this, &SubDiscardWheelPulsarComponent::PlaySound);
    wheel->OnDragUp.Remove(this, &SubDiscardWheelPulsarComponent::ScaleSizeWheel);
    wheel->OnTutor.Remove(this, &SubDiscardWheelPulsarComponent::TutorOn);
    wheel->OffTutor.Remove(this, &SubDiscardWheelPulsarComponent::TutorOff);
    _wheel.Reset();
}

}  // namespace game
