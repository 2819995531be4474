/*
 * Turns presses, drags and trigger contacts into the wheel's motion. The trigger handlers record
 * whether the chest is underneath and where to land, and the release reads that record to choose
 * between the jump and the way home. All animations share _sequence, so each one kills its
 * predecessor before it starts.
 */
#include "game/stations/mechanical/wheel/EDiscardWhellDragModel.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/stations/mechanical/kit/SubRemoveChestOpenComponent.h"

namespace game {

void EDiscardWhellDragModel::SetCollider(bool enable) {
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(enable);
}

void EDiscardWhellDragModel::OnPointerDown(const engine::PointerEvent&) {
    Drag = true;
    OnDragDown.Invoke();
    // A wheel caught on its way home would otherwise be pulled along by the old tweens while the
    // finger holds it.
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    // A squash to 1.2 by 0.8, back to 1, then growth to _size: 0.1 + 0.1 + 0.3 = 0.5 s.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Scale(*this, t, engine::Vec3{1.2f, 0.8f, 1}, 0.1f))
                    .Append(engine::Tween::Scale(*this, t, 1.0f, 0.1f))
                    .Append(engine::Tween::Scale(*this, t, _size, 0.3f));
}

void EDiscardWhellDragModel::OnPointerDrag(const engine::PointerEvent& event) {
    engine::Vec3 world = event.WorldPosition();
    world.z = 0;
    GetTransform().SetPosition(world);
}

void EDiscardWhellDragModel::OnPointerUp(const engine::PointerEvent&) {
    if (_complite) {
        JumpIntoChest();
    } else {
        WobbleHome();
    }
}

// The jump's sequence hides the wheel at its end; hiding clears the wheel, which kills that same sequence.
void EDiscardWhellDragModel::JumpIntoChest() {
    // Keeps the wheel from being grabbed again in mid-jump.
    SetCollider(false);
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Jump(*this, t, _target, 4, 1, kJumpTime))
                    .Insert(0, engine::Tween::Scale(*this, t, 0.0f, kJumpTime))
                    .InsertCallback(kCompleteStartTime, [this] { OnCompleteStart.Invoke(); })
                    .SetEase(engine::Ease::OutSine)
                    .OnComplete([this] {
                        // Cleared before OnComplete, so its handlers already see the wheel as
                        // released.
                        Drag = false;
                        OnComplete.Invoke();
                        GetGameObject().SetActive(false);
                    });
}

void EDiscardWhellDragModel::WobbleHome() {
    Drag = false;
    OnDragUpStart.Invoke();
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    // The swings take 0.4 + 0.4 + 0.2 s and the pause 0.1 s, so the way home starts at 1.1 s and
    // ends at 1.6 s of the sequence's own time. The kill handler straightens the wheel, so
    // catching it in mid-swing does not leave it tilted.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, -15}, 0.4f))
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 15}, 0.4f))
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 0}, 0.2f))
                    .AppendInterval(0.1f)
                    .Append(engine::Tween::LocalMove(*this, t, _startPosition, 0.5f))
                    .Join(engine::Tween::Scale(*this, t, 1.0f, 0.5f))
                    .SetEase(engine::Ease::OutExpo)
                    .OnComplete([this] { OnDragUp.Invoke(); })
                    .OnKill([this] { GetTransform().SetLocalEulerAngles({}); });
}

bool EDiscardWhellDragModel::IsChest(const engine::Collider2D* other) {
    return other && other->GetGameObject().GetComponent<SubRemoveChestOpenComponent>();
}

void EDiscardWhellDragModel::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsChest(other)) return;
    _complite = true;
    // The landing point is taken once, on entry, and is not updated while the wheel hovers.
    _target = other->GetGameObject().GetComponent<SubRemoveChestOpenComponent>()->SetTarget();
}

void EDiscardWhellDragModel::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsChest(other)) _complite = false;
}

void EDiscardWhellDragModel::Clear() {
    _complite = false;
    // The kill comes before the pose is reset, so no tween can overwrite it. It also straightens a
    // wobbling wheel, as Clear sets no rotation itself.
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    t.SetLocalPosition(_startPosition);
    t.SetLocalScale({1, 1, 1});
}

}  // namespace game
