/*
 * Carries a handheld tool through one stage with a single tween sequence and a drag handle.
 * SetDrag finds the handle, remembers where it was and flies it in; Arrived then unlocks it, and
 * from there the handle's press and release events drive EffectStart and EffectEnd. HoseEnd flies
 * the tool back and hides it, while Clear does the same without animation and detaches the events.
 * Both work on the handle SetDrag stored, so before a successful SetDrag they have nothing to
 * move.
 */
#include "game/stations/tools/BasePistolToolComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/tools/PartContext.h"

namespace game {

namespace {

// Length of each half of the pop, the squash and the return to scale 1.
constexpr float kPop = 0.15f;

}  // namespace

void BasePistolToolComponent::SetDrag(std::function<void()> onComplete) {
    SubModuleProvider* provider = _subProvider.Get();
    engine::Transform* target = _startTrans.Get();
    SubPistolDragComponent* handle = provider ? provider->GetSubModuleComponent<SubPistolDragComponent>() : nullptr;
    // A missing handle or working point ends the call just as an unused part does, before anything
    // is stored or shown.
    if (!IsUsed || !handle || !target) return;
    _dragComponent = handle;
    handle->GetGameObject().SetActive(true);
    // Taken before the tween moves the handle, because HoseEnd and Clear both bring it back to
    // this point.
    _startPositionHose = handle->GetTransform().Position();
    SetSpray(false);
    engine::Transform& moved = handle->GetTransform();
    using engine::Tween;
    // Only one sequence may move the handle at a time, so an earlier flight is stopped before a
    // new one starts.
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this)
                    .Append(Tween::Move(*this, moved, target->Position(), _timeDown).SetEase(engine::Ease::InSine))
                    .AppendCallback([this, onComplete] {
                        if (engine::ParticleSystem* effect = _effect.Get()) effect->Play();
                        if (onComplete) onComplete();
                    })
                    .Append(Tween::Scale(*this, moved, _scale, kPop))
                    .Append(Tween::Scale(*this, moved, 1.0f, kPop))
                    .AppendCallback([this] { Arrived(); });
}

void BasePistolToolComponent::Arrived() {
    SubPistolDragComponent* handle = _dragComponent.Get();
    engine::Transform* target = _startTrans.Get();
    if (!handle || !target) return;
    handle->StartPos = target->Position();
    handle->SetCollider(true);
    handle->IsDraggable = true;
    // Clear detaches these two. HoseEnd leaves them attached and just locks the handle.
    handle->OnDragDown.Add(this, &BasePistolToolComponent::EffectStart);
    handle->OnDragUp.Add(this, &BasePistolToolComponent::EffectEnd);
    handle->OnComplete.Invoke();
}

void BasePistolToolComponent::HoseEnd(std::function<void()> onComplete) {
    PartContext::StopLoop(*this);
    SubPistolDragComponent* handle = _dragComponent.Get();
    if (!IsUsed || !handle) return;
    handle->IsDraggable = false;
    handle->SetCollider(false);
    // The stage can end while the handle is still held, so the spray is switched off here without
    // waiting for a release.
    SetSpray(false);
    _sequence.Kill();
    _sequence =
        engine::Sequence::Create(*this)
            .Append(engine::Tween::Move(*this, handle->GetTransform(), _startPositionHose, ReturnFactor() * _timeDown))
            .AppendCallback([this, onComplete] {
                PartContext::StopEffects(*this);
                if (SubPistolDragComponent* h = _dragComponent.Get()) h->GetGameObject().SetActive(false);
                if (onComplete) onComplete();
            });
}

void BasePistolToolComponent::Clear() {
    if (!IsUsed) return;
    // The kill also drops the steps not yet reached, so an interrupted flight does not go on to
    // unlock or hide the handle later.
    _sequence.Kill();
    SubPistolDragComponent* handle = _dragComponent.Get();
    if (!handle) return;
    handle->IsDraggable = false;
    handle->OnDragDown.Remove(this, &BasePistolToolComponent::EffectStart);
    handle->OnDragUp.Remove(this, &BasePistolToolComponent::EffectEnd);
    handle->SetCollider(false);
    SetSpray(false);
    handle->GetTransform().SetPosition(_startPositionHose);
    handle->GetGameObject().SetActive(false);
    handle->Clear();
}

void BasePistolToolComponent::EffectStart() {
    PartContext::PlayLoop(*this, SprayLoop(), 0.5f, 1);
    SetSpray(true);
}

void BasePistolToolComponent::EffectEnd() {
    PartContext::StopLoop(*this);
    SetSpray(false);
}

void BasePistolToolComponent::SetSpray(bool enable) {
    if (BubblePistolCollider* spray = _pistolCollider.Get()) spray->SetCollider(enable);
}

}  // namespace game
