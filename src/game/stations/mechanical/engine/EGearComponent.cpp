/*
 * Runs a gear slot through its wobble, drag and release, driven by pointer and trigger callbacks.
 * The trigger callbacks keep _complite in step with whether the gear is over a chest, and
 * OnPointerUp reads it to choose between the jump and the way home. The wobble, the alpha pulse
 * and the drag motions each have their own sequence; _backSequence is shared by squash, jump and
 * return, so the pointer handlers kill it before starting the next. SetColliderSize has to run
 * before a slot is used, since it fills the looks and the resting order.
 */
#include "game/stations/mechanical/engine/EGearComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Random.h"
#include "engine/Tween/Tween.h"
#include "game/stations/mechanical/kit/SubChestOpenComponent.h"

namespace game {

void EGearComponent::SetBroken(bool broken) {
    _broken = broken;
    if (!broken) {
        _sequenceBroken.Kill();
        return;
    }
    float d = engine::Random::Range(0.1f, 0.25f);
    engine::Transform& gear = GetTransform();
    // The dot is a separate object that may be gone by the time the wobble is killed, so the
    // callback keeps a weak reference and looks it up again.
    engine::WeakRef<engine::Transform> dot = _dotGear.Get();
    _sequenceBroken = engine::Sequence::Create(*this).Append(engine::Tween::LocalRotate(*this, gear, {0, 0, 10}, d));
    // Joined with the same duration d, so the dot turns in step with the gear.
    if (engine::Transform* d0 = dot.Get()) _sequenceBroken.Join(engine::Tween::LocalRotate(*this, *d0, {0, 0, 10}, d));
    // Endless loops do not complete by themselves, so the return to 0 degrees hangs on the kill
    // that SetBroken(false) makes.
    _sequenceBroken.SetEase(engine::Ease::OutExpo).SetLoops(-1, engine::LoopType::Yoyo).OnKill([this, dot] {
        engine::Tween::LocalRotate(*this, GetTransform(), {0, 0, 0}, 0.1f);
        if (engine::Transform* d1 = dot.Get()) d1->SetLocalEulerAngles({});
    });
}

bool EGearComponent::PartGear() const {
    engine::CircleCollider2D* collider = _circleCollider.Get();
    // A slot without a collider counts as not seated.
    return collider && !collider->IsTrigger();
}

float EGearComponent::Radius() const {
    engine::CircleCollider2D* collider = _circleCollider.Get();
    return collider ? collider->Radius() : 0;
}

void EGearComponent::SetColliderSize(int index, const std::array<const engine::Sprite*, 4>& sprites, bool enable) {
    NewPart(enable);
    Index = index;
    _gearSprite = sprites;
    engine::SpriteRenderer* picture = _sr.Get();
    if (picture) {
        picture->SetSprite(sprites[0]);
        // The resting order is read from the picture, so the gear has to be at rest here: during a
        // drag the picture carries _layer + 2.
        _layer = picture->SortingOrder();
    }
    engine::CircleCollider2D* collider = _circleCollider.Get();
    if (!collider) return;
    // A look 300 wide gives a radius of 1.5; without a working look the radius stays as it was.
    if (sprites[0]) collider->SetRadius(sprites[0]->Rect().width / 200);
    collider->SetEnabled(false);
}

void EGearComponent::NewPart(bool enable) {
    if (engine::CircleCollider2D* collider = _circleCollider.Get()) collider->SetIsTrigger(!enable);
}

void EGearComponent::SetCollider(bool enable) {
    if (engine::CircleCollider2D* collider = _circleCollider.Get()) collider->SetEnabled(enable);
}

const engine::Sprite* EGearComponent::GetGearSprite(GearType type) const {
    // The type's numeric value is the array index, so GearType values used here have to stay
    // within 0 to 3.
    return _gearSprite[static_cast<size_t>(type)];
}

void EGearComponent::SetGearSprite(GearType type) {
    if (engine::SpriteRenderer* picture = _sr.Get()) picture->SetSprite(GetGearSprite(type));
}

// The pulse starts only on a slot that never had one: the handle stays set once a pulse was made.
void EGearComponent::FadePulsar(bool enable) {
    if (!enable) {
        _clearSequence.Kill();
        return;
    }
    engine::SpriteRenderer* picture = _sr.Get();
    if (!_clearSequence.IsEmpty() || !picture) return;
    picture->SetColor(picture->GetColor().WithAlpha(0.7f));
    engine::WeakRef<engine::SpriteRenderer> ref = picture;
    _clearSequence = engine::Sequence::Create(*this)
                         .Append(engine::Tween::Fade(*this, *picture, 0.3f, 0.75f).SetEase(engine::Ease::InSine))
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .OnKill([ref] {
                             if (engine::SpriteRenderer* p = ref.Get()) p->SetColor(p->GetColor().WithAlpha(1));
                         });
}

void EGearComponent::SetOrder(int order) {
    if (engine::SpriteRenderer* picture = _sr.Get()) picture->SetSortingOrder(order);
}

void EGearComponent::OnPointerDown(const engine::PointerEvent&) {
    if (!IsDraggable) return;
    // Catching a gear on its way home stops the return, so the rest of that path does not pull
    // against the pointer.
    _backSequence.Kill();
    // Both events go out before the wobble is stopped, so listeners still find Broken() as it was
    // before the press.
    DragStart.Invoke();
    OnDragStart.Invoke(Index);
    SetOrder(_layer + 2);
    SetBroken(false);
    engine::Transform& t = GetTransform();
    _backSequence = engine::Sequence::Create(*this)
                        .Append(engine::Tween::Scale(*this, t, engine::Vec3{1.2f, 0.8f, 1}, 0.1f))
                        .Append(engine::Tween::Scale(*this, t, 1.0f, 0.1f))
                        .OnKill([this] {
                            // A release within the 0.2 s squash kills it half way; this restores
                            // the scale before the jump or return begins.
                            GetTransform().SetLocalScale({1, 1, 1});
                        });
}

void EGearComponent::OnPointerDrag(const engine::PointerEvent& event) {
    if (!IsDraggable) return;
    engine::Vec3 world = event.WorldPosition();
    world.z = 0;
    GetTransform().SetPosition(world);
}

void EGearComponent::OnPointerUp(const engine::PointerEvent&) {
    if (!IsDraggable) return;
    _backSequence.Kill();
    if (_complite) {
        JumpIntoChest();
    } else {
        WobbleHome();
    }
}

void EGearComponent::JumpIntoChest() {
    // From here the pointer handlers return early, so a new press cannot kill the jump and lose
    // its closing events.
    IsDraggable = false;
    engine::Transform& t = GetTransform();
    // The ease bends the clock of the whole sequence. In-sine, 1 - cos(t * pi / 2), reaches 0.3 at
    // t = 0.51 and 0.7 at t = 0.81, so OnCompleteStart comes about 0.51 s after the release and
    // the landing about 0.81 s after it.
    _backSequence = engine::Sequence::Create(*this)
                        .Append(engine::Tween::Scale(*this, t, 0.0f, kJumpTime))
                        .Insert(0, engine::Tween::Jump(*this, t, _target, 5, 1, 0.7f))
                        .InsertCallback(kCompleteStartTime, [this] { OnCompleteStart.Invoke(); })
                        .SetEase(engine::Ease::InSine)
                        .OnComplete([this] {
                            OnDragEnd.Invoke(Index);
                            SetOrder(_layer);
                            OnCompleteEnd.Invoke();
                            // Hidden last, so the listeners above still find the gear active. It
                            // is left at scale 0 until ReplacementGears sets it back to 1.
                            GetGameObject().SetActive(false);
                        });
}

void EGearComponent::WobbleHome() {
    OnError.Invoke();
    IsDraggable = true;
    DragEnd.Invoke();
    OnDragEnd.Invoke(Index);
    engine::Transform& t = GetTransform();
    // The three turns take 1 s and the move 0.5 s. Out-expo, 1 - 2^(-10t), rushes through the
    // early part: sequence time 1.45 of 1.5 is reached at t = 0.49, so the picture drops to its
    // resting order about 0.74 s after the release.
    _backSequence = engine::Sequence::Create(*this)
                        .Append(engine::Tween::LocalRotate(*this, t, {0, 0, -15}, 0.4f))
                        .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 15}, 0.4f))
                        .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 0}, 0.2f))
                        .Append(engine::Tween::LocalMove(*this, t, {0, 0, 0}, 0.5f))
                        .InsertCallback(1.45f, [this] { SetOrder(_layer); })
                        .SetEase(engine::Ease::OutExpo)
                        .OnComplete([this] { SetBroken(true); })
                        .OnKill([this] { GetTransform().SetLocalEulerAngles({}); });
}

bool EGearComponent::IsChest(const engine::Collider2D* other) {
    return other && other->GetGameObject().GetComponent<SubChestOpenComponent>();
}

void EGearComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsChest(other)) return;
    _complite = true;
    // Stored on entry, so the jump needs no chest lookup. The value outlives the exit, but is read
    // only while _complite is set.
    _target = other->GetGameObject().GetComponent<SubChestOpenComponent>()->SetTarget();
}

void EGearComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsChest(other)) _complite = false;
}

}  // namespace game
