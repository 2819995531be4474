/*
 * Pops a balloon when the pointer is released: a sound plays and the balloon's sprite gives way to
 * confetti, which a timer hides again. The animator and collider stay off until Clear, which
 * switches the balloon's parts back on but deactivates ParrentObject, so that object must be
 * activated before the balloon can be seen again.
 */
#include "game/visit/Win/SubBalloonComponent.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

template <class T>
void SetOn(const engine::WeakRef<T>& component, bool on) {
    if (T* c = component.Get()) c->SetEnabled(on);
}

void ShowConfetti(const engine::WeakRef<engine::ParticleSystem>& confetti, bool shown) {
    if (engine::ParticleSystem* particles = confetti.Get()) particles->GetGameObject().SetActive(shown);
}

}  // namespace

void SubBalloonComponent::OnPointerUp(const engine::PointerEvent&) {
    SceneAudio(*this).PlaySoundEffect(AudioKey::BubbleEffect_Win, 0.5f);
    SetOn(_animator, false);
    // With its collider off, a popped balloon takes no further presses.
    SetOn(_thisColider, false);
    PlayAnimation();
}

void SubBalloonComponent::PlayAnimation() {
    _startPos = GetTransform().Position();
    _hasStartPos = true;
    SetOn(_animationSprite, false);
    ShowConfetti(_confettiParticle, true);
    if (engine::ParticleSystem* confetti = _confettiParticle.Get()) confetti->Play();
    // A timer left from an earlier run would hide the new confetti too soon.
    _isTimer.Kill();
    _isTimer = engine::Sequence::Create(*this).AppendInterval(_timeIntervalDisable).AppendCallback([this] {
        ShowConfetti(_confettiParticle, false);
    });
}

void SubBalloonComponent::Clear() {
    if (_hasStartPos) GetTransform().SetPosition(_startPos);
    // Forgotten after use, so a second Clear does not move the balloon back to an old place.
    _hasStartPos = false;
    if (engine::GameObject* balloon = ParrentObject.Get()) balloon->SetActive(false);
    ShowConfetti(_confettiParticle, false);
    _isTimer.Kill();
    _isTimer = {};
    SetOn(_animator, true);
    SetOn(_animationSprite, true);
    SetOn(_thisColider, true);
}

}  // namespace game
