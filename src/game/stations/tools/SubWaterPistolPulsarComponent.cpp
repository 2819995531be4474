/*
 * Ties the looping scale pulse of a pistol body to the events of its aiming point. SetPulsar finds
 * the aiming point through the provider, starts the pulse and attaches four handlers that kill or
 * restart one shared sequence. Clear kills that sequence and detaches the same four handlers.
 */
#include "game/stations/tools/SubWaterPistolPulsarComponent.h"

#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/tools/ToolPulse.h"

namespace game {

void SubWaterPistolPulsarComponent::SetPulsar() {
    SubModuleProvider* provider = _subProvider.Get();
    SubPistolDragComponent* aim = provider ? provider->GetSubModuleComponent<SubPistolDragComponent>() : nullptr;
    if (!IsUsed || !aim) return;
    // Kept so that Clear detaches from the same object the handlers were added to.
    _dragComponent = aim;
    PulsarOn();
    aim->OnDragDown.Add(this, &SubWaterPistolPulsarComponent::PulsarOff);
    aim->OnDragUp.Add(this, &SubWaterPistolPulsarComponent::PulsarOn);
    aim->OnTutor.Add(this, &SubWaterPistolPulsarComponent::TutorOn);
    aim->OffTutor.Add(this, &SubWaterPistolPulsarComponent::TutorOff);
}

void SubWaterPistolPulsarComponent::PulsarOn() {
    // The kill starts the old pulse's 0.2 s return to scale one. The new pulse waits 0.5 s before
    // it scales, so the two do not pull at the body together.
    _sequence.Kill();
    engine::Transform* body = _pistolTrans.Get();
    if (!body) return;
    _sequence = ToolPulse(*this, *body, {_size, _size, _size}, 0.5f, 1.5f, 0.2f);
}

void SubWaterPistolPulsarComponent::PulsarOff() {
    _sequence.Kill();
}

void SubWaterPistolPulsarComponent::TutorOn() {
    if (IsUsed) PulsarOff();
}

void SubWaterPistolPulsarComponent::TutorOff() {
    if (IsUsed) PulsarOn();
}

void SubWaterPistolPulsarComponent::Clear() {
    if (!IsUsed) return;
    _sequence.Kill();
    // The aiming point may be gone by now; then there is nothing to detach from.
    if (SubPistolDragComponent* aim = _dragComponent.Get()) {
        aim->OnDragDown.Remove(this, &SubWaterPistolPulsarComponent::PulsarOff);
        aim->OnDragUp.Remove(this, &SubWaterPistolPulsarComponent::PulsarOn);
        aim->OnTutor.Remove(this, &SubWaterPistolPulsarComponent::TutorOn);
        aim->OffTutor.Remove(this, &SubWaterPistolPulsarComponent::TutorOff);
    }
}

}  // namespace game
