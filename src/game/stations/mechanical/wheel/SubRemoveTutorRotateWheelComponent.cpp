/*
 * Spins each wheel in its own sequence, with the handles kept in _sequence so that the next start
 * or Clear can stop them.
 */
#include "game/stations/mechanical/wheel/SubRemoveTutorRotateWheelComponent.h"

#include "engine/Tween/Tween.h"

namespace game {

void SubRemoveTutorRotateWheelComponent::StartWheelRotate() {
    if (!IsUsed) return;
    Clear();
    for (const auto& ref : _wheels) {
        engine::Transform* wheel = ref.Get();
        if (!wheel) continue;
        // Each pass starts from zero, so the default _rotate of 720 gives two full turns.
        wheel->SetLocalEulerAngles({});
        _sequence.push_back(
            engine::Sequence::Create(*this)
                .Append(engine::Tween::LocalRotate(*this, *wheel, _rotate, _timeRotate, engine::RotateMode::Beyond360))
                .SetEase(engine::Ease::Linear));
    }
}

void SubRemoveTutorRotateWheelComponent::Clear() {
    if (!IsUsed) return;
    for (engine::Sequence& spin : _sequence) spin.Kill();
    _sequence.clear();
}

bool SubRemoveTutorRotateWheelComponent::Spinning() const {
    for (const engine::Sequence& spin : _sequence) {
        // Finished spins stay in the list until Clear, so a filled list alone does not mean
        // motion.
        if (spin.IsActive()) return true;
    }
    return false;
}

}  // namespace game
