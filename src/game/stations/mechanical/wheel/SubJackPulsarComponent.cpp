/*
 * Pulses the jack's handle while it waits to be dragged. SetPulsar looks up the drag component,
 * starts the pulse and hooks the handlers that stop and restart it on the jack's events. A
 * finished drag ends in EndPulsar, which unhooks everything through Clear.
 */
#include "game/stations/mechanical/wheel/SubJackPulsarComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/wheel/SubDraggableJackComponent.h"

namespace game {

void SubJackPulsarComponent::SetPulsar() {
    if (!IsUsed) return;
    if (SubModuleProvider* provider = _subProvider.Get()) {
        _dragComponent = provider->GetSubModuleComponent<SubDraggableJackComponent>();
    }
    // Started directly, since the events hooked below only restart it after a release or the
    // tutorial.
    PulsarOn();
    SubDraggableJackComponent* jack = _dragComponent.Get();
    if (!jack) return;
    jack->OnDragDown.Add(this, &SubJackPulsarComponent::PulsarOff);
    jack->OnDragUp.Add(this, &SubJackPulsarComponent::PulsarOn);
    jack->OnTutor.Add(this, &SubJackPulsarComponent::TutorOn);
    jack->OffTutor.Add(this, &SubJackPulsarComponent::TutorOff);
    jack->OnComplete.Add(this, &SubJackPulsarComponent::EndPulsar);
}

void SubJackPulsarComponent::PulsarOn() {
    _sequence.Kill();
    SubDraggableJackComponent* jack = _dragComponent.Get();
    if (!jack) return;
    engine::Transform& handle = jack->GetTransform();
    // Weak, because the kill callback can run after the handle is gone.
    engine::WeakRef<engine::Transform> ref = &handle;
    // One round lasts 2.8 s: 0.5 s of rest, two swells of 0.4 s each, then 1.5 s of rest. Between
    // rounds the handle thus rests for 2 s.
    _sequence = engine::Sequence::Create(*this)
                    .AppendInterval(0.5f)
                    .Append(engine::Tween::Scale(*this, handle, _size, 0.2f))
                    .Append(engine::Tween::Scale(*this, handle, 1.0f, 0.2f))
                    .Append(engine::Tween::Scale(*this, handle, _size, 0.2f))
                    .Append(engine::Tween::Scale(*this, handle, 1.0f, 0.2f))
                    .AppendInterval(1.5f)
                    .SetLoops(-1)
                    .OnKill([this, ref] {
                        // A kill can catch the handle in mid-swell, so it is eased back to scale
                        // 1.
                        if (engine::Transform* h = ref.Get()) engine::Tween::Scale(*this, *h, 1.0f, 0.2f);
                    });
}

void SubJackPulsarComponent::PulsarOff() {
    _sequence.Kill();
}

void SubJackPulsarComponent::TutorOn() {
    if (IsUsed) _sequence.Kill();
}

void SubJackPulsarComponent::TutorOff() {
    if (IsUsed) PulsarOn();
}

void SubJackPulsarComponent::EndPulsar() {
    // Runs from within the jack's OnComplete and removes its own handler from that event.
    Clear();
}

void SubJackPulsarComponent::Clear() {
    // While off, SetPulsar hooked nothing; IsUsed has to keep its value between the two calls.
    if (!IsUsed) return;
    _sequence.Kill();
    SubDraggableJackComponent* jack = _dragComponent.Get();
    if (!jack) return;
    jack->OnDragDown.Remove(this, &SubJackPulsarComponent::PulsarOff);
    jack->OnDragUp.Remove(this, &SubJackPulsarComponent::PulsarOn);
    jack->OnTutor.Remove(this, &SubJackPulsarComponent::TutorOn);
    jack->OffTutor.Remove(this, &SubJackPulsarComponent::TutorOff);
    jack->OnComplete.Remove(this, &SubJackPulsarComponent::EndPulsar);
}

}  // namespace game
