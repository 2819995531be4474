/*
 * Runs the brush through one stage: SetDrag slides the handle in, Arrived hands it to the finger,
 * the press and release handlers switch the spray and the loop pitch, and BrushEnd slides it out
 * and finishes in Gone. A single sequence drives both slides, so starting one kills the other.
 * _dragComponent is filled by SetDrag, and BrushEnd does nothing until that has happened.
 */
#include "game/stations/tools/SubBrushComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/tools/PartContext.h"

namespace game {

namespace {

constexpr float kRestPitch = 0.8f;
constexpr float kSlideIn = 0.4f;
constexpr float kSlideOut = 2;

}  // namespace

void SubBrushComponent::SetDrag(std::function<void()> onComplete) {
    PartContext::PlayLoop(*this, AudioKey::auto_washcloth_Wash, 0.15f, kRestPitch);
    SubModuleProvider* provider = _subProvider.Get();
    SubBrushDragComponent* handle = provider ? provider->GetSubModuleComponent<SubBrushDragComponent>() : nullptr;
    engine::Transform* start = _startTrans.Get();
    engine::Transform* target = _targetTrans.Get();
    engine::Transform* head = _brushTrans.Get();
    // A missing handle or transform also ends the call here, and onComplete is then never called.
    // The particle effect and the spray collider are optional and are tested where they are used.
    if (!IsUsed || !handle || !start || !target || !head) return;
    _dragComponent = handle;
    handle->GetGameObject().SetActive(true);
    handle->GetTransform().SetPosition(start->Position());
    SetSpray(false);
    // The pop narrows and stretches the head: a normal scale of (1, 1, 1) goes to (0.9, 1.1, 1)
    // and back.
    engine::Vec3 squash{_brushSize.x * 0.9f, _brushSize.y * 1.1f, 1};
    using engine::Tween;
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this)
                    .Append(Tween::LocalMove(*this, handle->GetTransform(), target->LocalPosition(), kSlideIn))
                    .AppendCallback([this, onComplete] {
                        if (engine::ParticleSystem* effect = _effect.Get()) effect->Play();
                        if (onComplete) onComplete();
                    })
                    .Append(Tween::Scale(*this, *head, squash, 0.15f))
                    .Append(Tween::Scale(*this, *head, _brushSize, 0.2f))
                    .AppendCallback([this] { Arrived(); })
                    .SetEase(engine::Ease::InSine);
}

// Dragging and the press handlers start only here, so a touch during the slide-in does not switch
// the spray on. The handlers stay registered through BrushEnd until Clear removes them.
void SubBrushComponent::Arrived() {
    SubBrushDragComponent* handle = _dragComponent.Get();
    engine::Transform* target = _targetTrans.Get();
    if (!handle || !target) return;
    handle->StartPos = target->Position();
    handle->SetCollider(true);
    handle->IsDraggable = true;
    handle->OnDragDown.Add(this, &SubBrushComponent::EffectStart);
    handle->OnDragUp.Add(this, &SubBrushComponent::EffectEnd);
}

void SubBrushComponent::BrushEnd(std::function<void()> onComplete) {
    SubBrushDragComponent* handle = _dragComponent.Get();
    engine::Transform* end = _endTrans.Get();
    if (!IsUsed || !handle || !end) return;
    // Dragging is locked before the slide so that the finger and the tween do not both move the
    // handle.
    handle->IsDraggable = false;
    handle->SetCollider(false);
    SetSpray(true);
    // Also ends an arrival still in progress, whose last step would otherwise make the brush
    // draggable again.
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Move(*this, handle->GetTransform(), end->Position(), kSlideOut))
                    .AppendCallback([this, onComplete] { Gone(onComplete); });
}

void SubBrushComponent::Gone(const std::function<void()>& onComplete) {
    // The pitch goes back to 1 before the stop, so the shared loop source is not left at the rest
    // pitch of 0.8.
    PartContext::SetLoopPitch(*this, 1);
    PartContext::StopLoop(*this);
    // The callback runs while the handle is still active and the spray still on; both are switched
    // off after it returns.
    if (onComplete) onComplete();
    SetSpray(false);
    if (SubBrushDragComponent* handle = _dragComponent.Get()) handle->GetGameObject().SetActive(false);
}

void SubBrushComponent::Clear() {
    if (!IsUsed) return;
    // An arrival cut short during the pop would leave the head squashed, so its normal scale is
    // put back.
    if (engine::Transform* head = _brushTrans.Get()) head->SetLocalScale(_brushSize);
    _sequence.Kill();
    SubBrushDragComponent* handle = _dragComponent.Get();
    if (!handle) return;
    handle->GetGameObject().SetActive(false);
    if (engine::Transform* start = _startTrans.Get()) handle->GetTransform().SetPosition(start->Position());
    handle->IsDraggable = false;
    handle->OnDragDown.Remove(this, &SubBrushComponent::EffectStart);
    handle->OnDragUp.Remove(this, &SubBrushComponent::EffectEnd);
}

void SubBrushComponent::EffectStart() {
    PartContext::SetLoopPitch(*this, 1);
    SetSpray(true);
}

void SubBrushComponent::EffectEnd() {
    // Letting go lowers the loop from pitch 1 to 0.8 but keeps it playing; Gone is what stops it.
    PartContext::SetLoopPitch(*this, kRestPitch);
    SetSpray(false);
}

void SubBrushComponent::SetSpray(bool enable) {
    if (BubblePistolCollider* spray = _pistolCollider.Get()) spray->SetCollider(enable);
}

}  // namespace game
