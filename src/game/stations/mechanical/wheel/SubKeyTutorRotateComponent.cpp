/*
 * Runs the demonstration as a repeating chain. SetRotateKey poses the key and waits in _sequence,
 * Turn replaces that wait with the rotation and starts the routine, and the routine's end pauses
 * and calls SetRotateKey again with delay 0. The callbacks travel along the chain, so onBegin and
 * onComplete each run once per lap.
 */
#include "game/stations/mechanical/wheel/SubKeyTutorRotateComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Utils/CorCol.h"

namespace game {

void SubKeyTutorRotateComponent::SetRotateKey(engine::Transform* trans, float delay, std::function<void()> onBegin,
                                              std::function<void()> onComplete) {
    if (!IsUsed) return;
    engine::Transform* key = _key.Get();
    engine::Transform* hand = _hintTrans.Get();
    engine::Transform* target = _targetHint.Get();
    if (key && trans) {
        key->SetPosition(trans->Position());
        key->SetRotation(trans->Rotation());
    }
    if (hand && target) hand->SetPosition(target->Position());
    if (onBegin) onBegin();
    _sequence.Kill();
    // Held weakly because the chain outlives this call. If the transform is gone by the next lap,
    // the key is not posed again but the lap still runs.
    engine::WeakRef<engine::Transform> ref = trans;
    _sequence = engine::Sequence::Create(*this).AppendInterval(delay).AppendCallback(
        [this, ref, onBegin = std::move(onBegin), onComplete = std::move(onComplete)] {
            Turn(ref, onBegin, onComplete);
        });
}

// The paw is pinned to the hint point every frame while the wrench turns beneath it.
void SubKeyTutorRotateComponent::Turn(engine::WeakRef<engine::Transform> trans, std::function<void()> onBegin,
                                      std::function<void()> onComplete) {
    if (engine::Transform* key = _key.Get()) {
        _sequence =
            engine::Sequence::Create(*this)
                .Append(engine::Tween::Rotate(*this, *key, {0, 0, 360}, _duraction, engine::RotateMode::Beyond360))
                .SetEase(engine::Ease::InSine);
    }
    // One handle serves both the turn and the pause, so the old routine is stopped before its
    // handle is overwritten.
    StopRoutine(_coroutine);
    _coroutine = StartRoutine(CorCol::LerpValue01(
        _duraction,
        [this](float) {
            engine::Transform* hand = _hintTrans.Get();
            engine::Transform* target = _targetHint.Get();
            if (!hand || !target) return;
            hand->SetPosition(target->Position());
            // Zeroed on each step so that the paw stays upright while its position follows the
            // hint point.
            hand->SetEulerAngles({});
        },
        [this, trans, onBegin, onComplete] {
            if (onComplete) onComplete();
            _coroutine = StartRoutine(CorCol::DelayAction(
                _timeAfter, [this, trans, onBegin, onComplete] { SetRotateKey(trans.Get(), 0, onBegin, onComplete); }));
        }));
}

void SubKeyTutorRotateComponent::EndRotate() {
    // Killing the sequence alone is not enough: a routine left running would start the next lap.
    _sequence.Kill();
    if (IsUsed) StopRoutine(_coroutine);
}

void SubKeyTutorRotateComponent::Clear() {
    if (!IsUsed) return;
    _sequence.Kill();
    StopRoutine(_coroutine);
}

}  // namespace game
