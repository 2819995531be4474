/*
 * Plays the roll-in as one sequence held in _moveAnimate. Move places the objects at their starts
 * and hands the body to BuildRoll, which chains the roll, the particle effect, the bounce and
 * onComplete; EndMove and Clear cut that chain short. Without the body nothing rolls and neither
 * callback runs, while another missing part only drops its own share of the animation.
 */
#include "game/stations/mechanical/wheel/SubMoveJackComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

void SubMoveJackComponent::Move(std::function<void()> onComplete, std::function<void()> onDelay) {
    if (AudioSystemProvider* audio = PartContext::Audio(*this); audio && audio->Effects()) {
        audio->Effects()->PlayAudioSource(AudioKey::rolling, false, 0.5f);
    }
    auto* anchors = PartContext::CarComponent<EDiscardWheelComponent>(*this);
    engine::GameObject* second = _movableObjectSecond.Get();
    // Done before the IsUsed check, so the second object is placed at its start even when the roll
    // is off.
    if (engine::Transform* start = anchors ? anchors->StartPosJackFrame.Get() : nullptr; start && second) {
        second->GetTransform().SetPosition(start->Position());
    }
    engine::GameObject* body = _movableObject.Get();
    if (!body) return;
    if (!IsUsed) {
        body->GetTransform().SetPosition(_endPos);
        return;
    }
    body->SetActive(true);
    body->GetTransform().SetPosition(_startPos);
    BuildRoll(body->GetTransform(), std::move(onComplete));
    if (onDelay) onDelay();
}

void SubMoveJackComponent::BuildRoll(engine::Transform& body, std::function<void()> onComplete) {
    auto* anchors = PartContext::CarComponent<EDiscardWheelComponent>(*this);
    auto* views = PartContext::CarComponent<ESelectChangeItem>(*this);
    ESelectChangeModel* view = views ? views->GetModel(ModuleType::RemoveModule) : nullptr;
    engine::Transform* frame = view ? view->Frame.Get() : nullptr;
    engine::Transform* middle = anchors ? anchors->MiddlePosJackFrame.Get() : nullptr;
    engine::GameObject* second = _movableObjectSecond.Get();

    // With _animationDuration at 0.5, the joined tweens end together at 0.5 s and the effect
    // plays; the squash ends at 0.65 s, the recovery at 0.8 s, and onComplete follows. Without a
    // second object onComplete comes right after the effect.
    _moveAnimate =
        engine::Sequence::Create(*this).Append(engine::Tween::Move(*this, body, _endPos, _animationDuration));
    if (frame) _moveAnimate.Join(engine::Tween::Scale(*this, *frame, 1.0f, 0.5f).SetEase(engine::Ease::InSine));
    if (second && middle)
        _moveAnimate.Join(engine::Tween::Move(*this, second->GetTransform(), middle->Position(), 0.5f));
    // Fixed when the sequence is built: a middle anchor at (4, 0, 0) puts the effect at (5, 0.5,
    // 0), and later movement of the anchor is not followed.
    engine::Vec3 puff = (middle ? middle->Position() : _endPos) + engine::Vec3{1, 0.5f, 0};
    _moveAnimate.AppendCallback([this, puff] {
        if (engine::ParticleSystem* effect = _effect.Get()) {
            effect->GetTransform().SetPosition(puff);
            effect->Play();
        }
    });
    if (second) {
        engine::Transform& s = second->GetTransform();
        _moveAnimate.Append(engine::Tween::Scale(*this, s, engine::Vec3{0.9f, 1.1f, 1}, 0.15f))
            .Append(engine::Tween::Scale(*this, s, 1.0f, 0.15f));
    }
    // Weak, because the kill can come after the body has been destroyed.
    engine::WeakRef<engine::Transform> bodyRef = &body;
    _moveAnimate
        .AppendCallback([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        })
        .OnKill([this, bodyRef] {
            if (engine::Transform* b = bodyRef.Get()) engine::Tween::Scale(*this, *b, 1.0f, 0.1f);
        });
}

void SubMoveJackComponent::EndMove() {
    if (IsUsed) _moveAnimate.Kill();
}

void SubMoveJackComponent::EnableJack(bool enable) {
    if (engine::GameObject* body = _movableObject.Get()) body->SetActive(enable);
}

void SubMoveJackComponent::Clear() {
    // Killed first, so that the roll cannot pull the body off _startPos again. The scale tween
    // started by OnKill also ends at 1, in agreement with the scale set below.
    _moveAnimate.Kill();
    engine::GameObject* body = _movableObject.Get();
    if (!body) return;
    body->GetTransform().SetPosition(_startPos);
    body->GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace game
