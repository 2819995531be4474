#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/Animator.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// One balloon of the win stage: a tap pops it with a sound and a burst of confetti, whether or not it is in use.
// The stage's clear makes it whole again for the next win.
class SubBalloonComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::GameObject> ParrentObject;
    engine::WeakRef<engine::Animator> _animator;
    engine::WeakRef<engine::SpriteRenderer> _animationSprite;
    engine::WeakRef<engine::ParticleSystem> _confettiParticle;
    engine::WeakRef<engine::Collider2D> _thisColider;
    // Seconds the confetti stays.
    float _timeIntervalDisable = 1.5f;

    void OnPointerUp(const engine::PointerEvent& event) override;
    // Records where the balloon burst, hides it and shows the confetti for _timeIntervalDisable seconds.
    void PlayAnimation();
    // A popped balloon goes back to where it burst; the balloon and the confetti are hidden, the confetti's timer is
    // killed, and the animator, the sprite and the collider are on again.
    void Clear() override;

private:
    engine::Sequence _isTimer;
    engine::Vec3 _startPos;
    // A position is recorded only when the balloon pops.
    bool _hasStartPos = false;
};

}  // namespace game
