/*
 * Turns pointer and trigger callbacks into the drag of one gear. A press records the gear's home
 * once, the drag moves it, and the trigger callbacks keep _target and _complite current meanwhile,
 * so the release only reads _complite to choose between Seat and WobbleHome. Press, seating and
 * wobble share _sequence, and each kills the one before it, since two would tween the same
 * transform. Hiding the gear runs Clear through OnDisable, after which the next press records a
 * new home.
 */
#include "game/stations/mechanical/engine/SubGearsDraggableComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/stations/mechanical/engine/EGearComponent.h"

namespace game {

const engine::Sprite* SubGearsDraggableComponent::SRSprite() const {
    engine::SpriteRenderer* picture = _sr.Get();
    return picture ? picture->Sprite() : nullptr;
}

void SubGearsDraggableComponent::SetColliderSize(int index, const engine::Sprite* sprite) {
    Index = index;
    if (engine::SpriteRenderer* picture = _sr.Get()) picture->SetSprite(sprite);
    engine::CircleCollider2D* collider = _circleCollider.Get();
    if (!collider) return;
    // A sprite 160 wide gives a radius of 0.8. With no sprite the old radius stays.
    if (sprite) collider->SetRadius(sprite->Rect().width / 200);
    collider->SetEnabled(false);
}

void SubGearsDraggableComponent::SetCollider(bool enable) {
    if (engine::CircleCollider2D* collider = _circleCollider.Get()) collider->SetEnabled(enable);
}

void SubGearsDraggableComponent::SetOrder(int order) {
    if (engine::SpriteRenderer* picture = _sr.Get()) picture->SetSortingOrder(order);
}

// Taken at the first press after a clear, and kept until the next clear.
void SubGearsDraggableComponent::TakeStartValues() {
    engine::SpriteRenderer* picture = _sr.Get();
    if (picture) {
        picture->SetMaskInteraction(engine::SpriteMaskInteraction::None);
        _layer = picture->SortingOrder();
    }
    _startPos = GetTransform().Position();
    _startSize = GetTransform().LocalScale();
    _first = true;
}

void SubGearsDraggableComponent::OnPointerDown(const engine::PointerEvent&) {
    Drag = true;
    _complite = false;
    // _first is true once the start values are taken. Without this check a press during the wobble
    // home would record a point on the way as the gear's home.
    if (!_first) TakeStartValues();
    // Counted from the recorded order, so repeated presses don't raise the gear further.
    SetOrder(_layer + 1);
    OnDragDown.Invoke(Index);
    // Goes out before the squash is built: the pulse hint answers by killing its cycle and
    // resetting the scales, which would otherwise disturb the new tween.
    OnDrag.Invoke();
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Scale(*this, t, {_startSize.x * 1.2f, _startSize.y * 0.8f, 1}, 0.1f))
                    .Append(engine::Tween::Scale(*this, t, _startSize, 0.1f))
                    .Append(engine::Tween::Scale(*this, t, GearSize, 0.3f));
}

void SubGearsDraggableComponent::OnPointerDrag(const engine::PointerEvent& event) {
    engine::Vec3 world = event.WorldPosition();
    world.x += _xOffset;
    // The distance in OnTriggerStay2D is 3-D, so a slot away from z 0 uses up part of its radius
    // on depth alone.
    world.z = 0;
    GetTransform().SetPosition(world);
}

void SubGearsDraggableComponent::OnPointerUp(const engine::PointerEvent&) {
    Drag = false;
    if (_complite) {
        Seat();
    } else {
        WobbleHome();
    }
}

// The last callback hides the gear, which clears it and kills this sequence; the events after it still run.
void SubGearsDraggableComponent::Seat() {
    SetCollider(false);
    engine::Transform& t = GetTransform();
    _sequence.Kill();
    // The ease bends the whole 0.8 s: the landing callback sits at 0.4 s, half of the timeline,
    // which in-sine reaches after two thirds of the time, about 0.53 s.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Jump(*this, t, _target, 1, 1, 0.4f))
                    .AppendCallback([this] {
                        OnCorrect.Invoke();
                        OnDragUp.Invoke(Index);
                    })
                    .Append(engine::Tween::Scale(*this, t, {GearSize.x * 1.2f, GearSize.y * 0.8f, 1}, 0.2f))
                    .Append(engine::Tween::Scale(*this, t, GearSize, 0.2f))
                    .AppendCallback([this] {
                        GetTransform().SetPosition(_startPos);
                        if (EGearComponent* slot = _gearComponent.Get()) slot->FadePulsar(false);
                        int index = Index;
                        // Hidden before OffDrag goes out, because the pulse hint resumes on that
                        // event and skips only gears that are already inactive.
                        GetGameObject().SetActive(false);
                        OffDrag.Invoke();
                        OnComplete.Invoke(index);
                    })
                    .SetEase(engine::Ease::InSine);
}

void SubGearsDraggableComponent::WobbleHome() {
    OnError.Invoke();
    OffDrag.Invoke();
    _sequence.Kill();
    OnDragUp.Invoke(Index);
    SetOrder(_layer);
    engine::Transform& t = GetTransform();
    // The three turns fill the first 1.0 s and the move runs from 1.0 to 1.5 s, so the scale
    // inserted at 1.1 s ends at 1.4 s, inside the move. A new press can kill this half way; OnKill
    // then straightens the gear, as no tween of the press touches its rotation.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, -15}, 0.4f))
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 15}, 0.4f))
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 0}, 0.2f))
                    .Append(engine::Tween::Move(*this, t, _startPos, 0.5f))
                    .Insert(1.1f, engine::Tween::Scale(*this, t, _startSize, 0.3f))
                    .SetEase(engine::Ease::OutExpo)
                    .OnKill([this] { GetTransform().SetLocalEulerAngles({}); });
}

EGearComponent* SubGearsDraggableComponent::OwnSlot(const engine::Collider2D* other) const {
    auto* slot = other ? other->GetGameObject().GetComponent<EGearComponent>() : nullptr;
    return slot && slot->Index == Index && !slot->PartGear() ? slot : nullptr;
}

void SubGearsDraggableComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    EGearComponent* slot = OwnSlot(other);
    if (!slot) return;
    // Entering only notes where to land and whose pulsar to fade. It doesn't count as being over
    // the slot, since the colliders can touch while the centres are still too far apart.
    _target = slot->GetTransform().Position();
    _gearComponent = slot;
}

void SubGearsDraggableComponent::OnTriggerStay2D(engine::Collider2D* other) {
    EGearComponent* slot = OwnSlot(other);
    if (!slot) return;
    // Judged anew at each stay callback: with a slot radius of 0.5, a gear 0.4 away may be seated,
    // and one dragged on to 0.6 may not.
    _complite = slot->Radius() >= engine::Vec3::Distance(GetTransform().Position(), slot->GetTransform().Position());
}

void SubGearsDraggableComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (OwnSlot(other)) _complite = false;
}

void SubGearsDraggableComponent::Clear() {
    _complite = false;
    _first = false;
    if (engine::SpriteRenderer* picture = _sr.Get()) {
        picture->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInside);
    }
    _sequence.Kill();
    // Set after the kill, so no running tween can move the gear off this place again.
    GetTransform().SetLocalPosition({0, 0, 10});
}

}  // namespace game
