/*
 * Ties the pulse tween to the handle's events. SetPulsar finds the handle through the provider,
 * starts the pulse and subscribes; from then on press, release and hint events switch it through
 * PulsarOn and PulsarOff. EndPulsar, which Clear forwards to, ends both the tween and the
 * subscriptions.
 */
#include "game/stations/tools/SubBrushPulsarComponent.h"

#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/tools/ToolPulse.h"

namespace game {

void SubBrushPulsarComponent::SetPulsar() {
    SubModuleProvider* provider = _subProvider.Get();
    SubBrushDragComponent* handle = provider ? provider->GetSubModuleComponent<SubBrushDragComponent>() : nullptr;
    if (!IsUsed || !handle) return;
    // Stored before PulsarOn, which takes its target from this reference and would otherwise
    // return at once.
    _dragComponent = handle;
    PulsarOn();
    handle->OnDragDown.Add(this, &SubBrushPulsarComponent::PulsarOff);
    handle->OnDragUp.Add(this, &SubBrushPulsarComponent::PulsarOn);
    handle->OnTutor.Add(this, &SubBrushPulsarComponent::OnTutor);
    handle->OffTutor.Add(this, &SubBrushPulsarComponent::OffTutor);
}

void SubBrushPulsarComponent::PulsarOn() {
    SubBrushDragComponent* handle = _dragComponent.Get();
    // The active check lets a release and the end of a hint both ask for the pulse without
    // stacking two tweens on one scale.
    if (!handle || _sequence.IsActive()) return;
    _sequence = ToolPulse(*this, handle->GetTransform(), {_size, _size, _size}, 1.5f, 0, 0.2f);
}

void SubBrushPulsarComponent::PulsarOff() {
    _sequence.Kill();
}

void SubBrushPulsarComponent::OnTutor() {
    PulsarOff();
}

void SubBrushPulsarComponent::OffTutor() {
    if (IsUsed) PulsarOn();
}

void SubBrushPulsarComponent::EndPulsar() {
    if (!IsUsed) return;
    _sequence.Kill();
    // Detached as well as stopped, since a later release would start the pulse again.
    if (SubBrushDragComponent* handle = _dragComponent.Get()) Detach(*handle);
}

void SubBrushPulsarComponent::Clear() {
    EndPulsar();
}

void SubBrushPulsarComponent::Detach(SubBrushDragComponent& handle) {
    handle.OnDragDown.Remove(this, &SubBrushPulsarComponent::PulsarOff);
    handle.OnDragUp.Remove(this, &SubBrushPulsarComponent::PulsarOn);
    handle.OnTutor.Remove(this, &SubBrushPulsarComponent::OnTutor);
    handle.OffTutor.Remove(this, &SubBrushPulsarComponent::OffTutor);
}

}  // namespace game
