/*
 * Runs two independent loops on the handle, a scale pulse in _sizeSequence and a vertical bob in
 * _sequence. SetPulsar only works out the bob's heights and subscribes; the handle's OnComplete or
 * the end of a hint then starts the loops through AnimationPistol. KillBoth is the shared stop.
 * Clear also unsubscribes, so SetPulsar is needed again after it.
 */
#include "game/stations/tools/SubPistolPulsarComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/tools/ToolPulse.h"

namespace game {

namespace {

constexpr float kPulseRest = 1.5f;
constexpr float kPulseSettle = 0.3f;
constexpr float kBobLeg = 2;

}  // namespace

void SubPistolPulsarComponent::SetPulsar() {
    SubModuleProvider* provider = _subProvider.Get();
    SubPistolDragComponent* handle = provider ? provider->GetSubModuleComponent<SubPistolDragComponent>() : nullptr;
    if (!IsUsed || !handle) return;
    _dragComponent = handle;
    // Without a resting point _startY keeps its earlier value, which is 0 at first.
    if (engine::Transform* rest = _startTrans.Get()) _startY = rest->Position().y;
    // A rest height of 2 with an amplitude of 0.3 makes the bob run between 2 and 2.3.
    _amplitudeY = _startY + _amplitude;
    handle->OnComplete.Add(this, &SubPistolPulsarComponent::AnimationPistol);
    handle->OnDragDown.Add(this, &SubPistolPulsarComponent::DisableAnimation);
    handle->OnTutor.Add(this, &SubPistolPulsarComponent::TutorOn);
    handle->OffTutor.Add(this, &SubPistolPulsarComponent::TutorOff);
}

void SubPistolPulsarComponent::AnimationPistol() {
    if (_pulse) ScaleSizePistol();
    if (_fly) AmplitudePistol();
}

void SubPistolPulsarComponent::ScaleSizePistol() {
    SubPistolDragComponent* handle = _dragComponent.Get();
    if (!handle || _sizeSequence.IsActive()) return;
    _sizeSequence =
        ToolPulse(*this, handle->GetTransform(), _size, 0, kPulseRest, kPulseSettle).SetEase(engine::Ease::InOutSine);
}

void SubPistolPulsarComponent::AmplitudePistol() {
    SubPistolDragComponent* handle = _dragComponent.Get();
    // Each loop checks its own sequence, so a repeated call cannot set two bobs moving the same y.
    if (!handle || _sequence.IsActive()) return;
    engine::Transform& moved = handle->GetTransform();
    // Two legs of 2 s make a 4 s round. The second leg ends at _startY, so for a handle that began
    // there the restart shows no jump.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::MoveY(*this, moved, _amplitudeY, kBobLeg))
                    .Append(engine::Tween::MoveY(*this, moved, _startY, kBobLeg))
                    .SetEase(engine::Ease::InSine)
                    .SetLoops(-1, engine::LoopType::Restart);
}

void SubPistolPulsarComponent::KillBoth() {
    _sequence.Kill();
    _sizeSequence.Kill();
}

void SubPistolPulsarComponent::DisableAnimation() {
    KillBoth();
}

void SubPistolPulsarComponent::TutorOn() {
    if (IsUsed) KillBoth();
}

void SubPistolPulsarComponent::TutorOff() {
    if (IsUsed) AnimationPistol();
}

void SubPistolPulsarComponent::EndPulsar() {
    // The subscriptions stay, unlike in Clear, so a later OnComplete starts the loops again.
    if (IsUsed) KillBoth();
}

void SubPistolPulsarComponent::Clear() {
    if (!IsUsed) return;
    // Comes before the handle check, so the loops end even when the handle is gone.
    KillBoth();
    SubPistolDragComponent* handle = _dragComponent.Get();
    if (!handle) return;
    handle->OnComplete.Remove(this, &SubPistolPulsarComponent::AnimationPistol);
    handle->OnDragDown.Remove(this, &SubPistolPulsarComponent::DisableAnimation);
    handle->OnTutor.Remove(this, &SubPistolPulsarComponent::TutorOn);
    handle->OffTutor.Remove(this, &SubPistolPulsarComponent::TutorOff);
}

}  // namespace game
