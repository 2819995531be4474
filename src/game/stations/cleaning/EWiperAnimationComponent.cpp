/*
 * Runs the wiper sweep as a chain in which the completion of each step starts the next:
 * WiperAnimation, then Swing, then Home, which calls the caller back. The steps share _sequence,
 * so killing it in Clear stops whichever one is current.
 */
#include "game/stations/cleaning/EWiperAnimationComponent.h"

#include "engine/Tween/Tween.h"

namespace game {

void EWiperAnimationComponent::WiperAnimation(std::function<void()> onComplete) {
    for (const auto& ref : _effects) {
        if (engine::ParticleSystem* effect = ref.Get()) effect->Play();
    }
    _sequence =
        Turn(_angle).OnComplete([this, onComplete = std::move(onComplete)]() mutable { Swing(std::move(onComplete)); });
}

void EWiperAnimationComponent::Clear() {
    _sequence.Kill();
    for (const auto& wiper : {_wiperRight, _wiperLeft}) {
        if (engine::GameObject* object = wiper.Get()) object->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
}

engine::Sequence EWiperAnimationComponent::Turn(float angle) {
    _sequence.Kill();
    engine::Sequence turn = engine::Sequence::Create(*this);
    // Joined tweens start together, so both wipers turn in parallel and a missing one is skipped
    // without adding time.
    for (const auto& wiper : {_wiperRight, _wiperLeft}) {
        engine::GameObject* object = wiper.Get();
        if (!object) continue;
        turn.Join(engine::Tween::LocalRotate(*this, object->GetTransform(), {0, 0, angle}, _timeStep)
                      .SetEase(engine::Ease::InOutSine));
    }
    return turn;
}

// Out to the middle angle and, the same moves played backwards, back to _angle.
void EWiperAnimationComponent::Swing(std::function<void()> onComplete) {
    // Two loops are one trip out and one back. With the defaults the wipers go from 40 to 0 and
    // back to 40, so Home always starts from _angle.
    _sequence = Turn(_mediaAngle)
                    .SetLoops(2, engine::LoopType::Yoyo)
                    .OnComplete([this, onComplete = std::move(onComplete)]() mutable { Home(std::move(onComplete)); });
}

void EWiperAnimationComponent::Home(std::function<void()> onComplete) {
    _sequence = Turn(0).AppendInterval(kRestPause).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

}  // namespace game
