/*
 * Runs a belt once from its start to its end by a local tween, so the belt keeps its place on a
 * parent that moves.
 */
#include "game/stations/mechanical/kit/ConveyorBelt.h"

#include "engine/Tween/Tween.h"

namespace game {

void ConveyorBelt::SetAnimation(std::function<void()> onComplete) {
    engine::Transform* belt = _trans.Get();
    if (!belt) return;
    belt->SetLocalPosition(_startPos);
    if (!IsUsed) return;
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::LocalMove(*this, *belt, _endPos, _speed))
                    .OnComplete([onComplete = std::move(onComplete)] {
                        if (onComplete) onComplete();
                    });
}

void ConveyorBelt::Clear() {
    if (!IsUsed) return;
    // Killed before the reset, since a live tween would carry the belt away from _startPos again.
    _sequence.Kill();
    if (engine::Transform* belt = _trans.Get()) belt->SetLocalPosition(_startPos);
}

}  // namespace game
