/*
 * Pulses the car's new wheel and lets the wheel's own events stop and restart the pulse. SetPulsar
 * finds the wheel, stores both scales and hooks the handlers; EndPulsar undoes the hooks, so the
 * two belong in pairs with IsUsed unchanged between them.
 */
#include "game/stations/mechanical/wheel/SubPulsarNewWheelComponent.h"

#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/ENewWheelDragComponent.h"
#include "game/stations/mechanical/wheel/WheelStepStart.h"

namespace game {

void SubPulsarNewWheelComponent::SetPulsar() {
    if (!IsUsed) return;
    auto* holder = StationLinks::CarComponent<EDiscardWheelComponent>(StationLinks::Module(*this));
    ENewWheelDragComponent* wheel = holder ? holder->ENewWheelDragComponent.Get() : nullptr;
    // Stored before the null check, so a failed lookup also drops the wheel of an earlier setup.
    _wheel = wheel;
    if (!wheel) return;
    _startSize = wheel->GetTransform().LocalScale();
    _endSize = _startSize * _size;
    ScaleSizeWheel();
    wheel->OnDragDown.Add(this, &SubPulsarNewWheelComponent::DisableAnimation);
    wheel->OnDragUp.Add(this, &SubPulsarNewWheelComponent::ScaleSizeWheel);
    wheel->OnTutor.Add(this, &SubPulsarNewWheelComponent::TutorOn);
    wheel->OffTutor.Add(this, &SubPulsarNewWheelComponent::TutorOff);
}

void SubPulsarNewWheelComponent::ScaleSizeWheel() {
    ENewWheelDragComponent* wheel = _wheel.Get();
    if (!wheel) return;
    _sizeSequence.Kill();
    // Uses the stored scales, not the current one, so restarts do not add up: from a wheel caught
    // at 1.05, a size of 1.1 would otherwise swell to 1.155.
    _sizeSequence = WheelPulse(*this, wheel->GetTransform(), _startSize, _endSize);
}

void SubPulsarNewWheelComponent::DisableAnimation() {
    _sizeSequence.Kill();
}

void SubPulsarNewWheelComponent::TutorOn() {
    if (IsUsed) DisableAnimation();
}

void SubPulsarNewWheelComponent::TutorOff() {
    if (IsUsed) ScaleSizeWheel();
}

void SubPulsarNewWheelComponent::EndPulsar() {
    if (!IsUsed) return;
    _sizeSequence.Kill();
    ENewWheelDragComponent* wheel = _wheel.Get();
    if (!wheel) return;
    wheel->OnDragDown.Remove(this, &SubPulsarNewWheelComponent::DisableAnimation);
    wheel->OnDragUp.Remove(this, &SubPulsarNewWheelComponent::ScaleSizeWheel);
    wheel->OnTutor.Remove(this, &SubPulsarNewWheelComponent::TutorOn);
    wheel->OffTutor.Remove(this, &SubPulsarNewWheelComponent::TutorOff);
    // With the reference gone, a late ScaleSizeWheel or a second EndPulsar finds no wheel and does
    // nothing to it.
    _wheel.Reset();
}

}  // namespace game
