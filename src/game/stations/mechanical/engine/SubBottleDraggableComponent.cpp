/*
 * Turns touches on a bottle into a press squash, a drag and then a pour or a wobble home, chosen
 * on release by whether its own filler is underneath. The trigger callbacks set that flag along
 * with the pour target and the cap callbacks, which Pour and its steps use later. OnEnable leaves
 * the bottle untouchable, so Init has to follow once it stands in its row. Press, wobble and pour
 * share one sequence, each killing the one before, while the filling runs on a tween of its own.
 */
#include "game/stations/mechanical/engine/SubBottleDraggableComponent.h"

#include <algorithm>

#include "engine/Tween/Tween.h"
#include "game/stations/mechanical/engine/EEngineColliderComponent.h"

namespace game {

namespace {

constexpr float kFillTime = 2;
// Counted on the pour sequence's eased clock: these 3 s, from 2.4 to 5.4 of 5.65, pass in about
// 2.09 real seconds, just enough for the separate 2 s fill to end before EndPour. Make this
// noticeably shorter, or kFillTime longer, and the cap goes back on while the level still rises.
constexpr float kPourRest = 3;
// How far up a poured bottle flies before it hides.
constexpr engine::Vec3 kFlyOff{0, 10, 0};

}  // namespace

void SubBottleDraggableComponent::Filling(float value) {
    _filling = value;
    OnFilling.Invoke(value, Type);
}

// Touching two fillers gives 2, leaving one gives 1 and the outline stays off; it returns only at
// 0. After a pour _end keeps it off even then.
void SubBottleDraggableComponent::IsTriggerEngine(int value) {
    _isTriggerEngine = value;
    if (value != 0) {
        ShowOutline(false);
    } else if (!_end) {
        ShowOutline(true);
    }
}

void SubBottleDraggableComponent::ShowOutline(bool show) {
    if (engine::GameObject* outline = _outline.Get()) outline->SetActive(show);
}

void SubBottleDraggableComponent::RecordHome() {
    if (_startLocalPosition == kUnsetPosition) _startLocalPosition = GetTransform().LocalPosition();
}

void SubBottleDraggableComponent::Init() {
    // A world position, unlike the local home of RecordHome. WobbleHome returns here, so Init must
    // wait until the row has stopped.
    _startPos = GetTransform().Position();
    SetCollider(true);
}

void SubBottleDraggableComponent::SetCollider(bool enable) {
    if (engine::BoxCollider2D* collider = _boxCollider.Get()) collider->SetEnabled(enable);
}

void SubBottleDraggableComponent::SetOrder(int offset) {
    for (size_t i = 0; i < _sr.size(); ++i) {
        // With _layer 11 the second renderer draws at 12 at rest, 16 while held and 14 while
        // pouring.
        if (engine::SpriteRenderer* picture = _sr[i].Get())
            picture->SetSortingOrder(_layer + offset + static_cast<int>(i));
    }
}

void SubBottleDraggableComponent::OnEnable() {
    _end = false;
    Filling(0);
    _sequence.Kill();
    GetTransform().SetLocalEulerAngles({});
    ShowOutline(true);
    SetCollider(false);
}

void SubBottleDraggableComponent::OnDisable() {
    // A poured bottle hides while still at offset 2; this returns it to its resting order.
    SetOrder(0);
}

void SubBottleDraggableComponent::OnDestroy() {
    _fillTween.Kill();
}

void SubBottleDraggableComponent::OnPointerDown(const engine::PointerEvent&) {
    Drag = true;
    // Raised before the squash is built: the pulse hint answers by killing its swell and restoring
    // the scale, which would otherwise work against the press tweens.
    OnDrag.Invoke();
    SetOrder(4);
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Scale(*this, t, {1.2f, 0.8f, 1}, 0.2f))
                    .Append(engine::Tween::Scale(*this, t, {1, 1, 1}, 0.2f));
}

void SubBottleDraggableComponent::OnPointerDrag(const engine::PointerEvent& event) {
    engine::Vec3 world = event.WorldPosition();
    world.x += _xOffset;
    world.z = 0;
    GetTransform().SetPosition(world);
}

void SubBottleDraggableComponent::OnPointerUp(const engine::PointerEvent&) {
    if (_complite) {
        Pour();
    } else {
        WobbleHome();
    }
}

void SubBottleDraggableComponent::WobbleHome() {
    OnError.Invoke();
    OffDrag.Invoke();
    Drag = false;
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    // The callback at 1.35 falls inside the move home, which starts at 1.2; under the easing that
    // is about 0.39 s after release, so the bottle stays in front while it wobbles. OnKill sets it
    // upright when a new press cuts the wobble short.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Scale(*this, t, {1, 1, 1}, 0.2f))
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, -15}, 0.4f))
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 15}, 0.4f))
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 0}, 0.2f))
                    .Append(engine::Tween::Move(*this, t, _startPos, 0.5f))
                    .InsertCallback(1.35f, [this] { SetOrder(0); })
                    .SetEase(engine::Ease::OutExpo)
                    .OnKill([this] { GetTransform().SetLocalEulerAngles({}); });
}

// The moves inside run linear: the sequence's out-expo alone shapes the pour.
void SubBottleDraggableComponent::Pour() {
    OnCorrect.Invoke();
    // Has to be set before StartFilling raises OffDrag, because the pulse hint then picks anew
    // among the bottles without this flag.
    CompliteBottle = true;
    SetOrder(2);
    // Set before the collider goes off, so a trigger exit that follows cannot bring the outline
    // back.
    _end = true;
    SetCollider(false);
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    _sequence = engine::Sequence::Create(*this)
                    .AppendInterval(0.05f)
                    .Append(engine::Tween::Scale(*this, t, {1, 1, 1}, 0.1f))
                    .Append(engine::Tween::Jump(*this, t, _target, 1, 1, 1.5f).SetEase(engine::Ease::Linear))
                    .Append(engine::Tween::Rotate(*this, t, _rotate, 0.75f).SetEase(engine::Ease::Linear))
                    .AppendCallback([this] { StartFilling(); })
                    .AppendInterval(kPourRest)
                    .AppendCallback([this] { EndPour(); })
                    .Append(engine::Tween::Move(*this, t, _target + kFlyOff, 0.25f).SetEase(engine::Ease::Linear))
                    .AppendCallback([this] { GetGameObject().SetActive(false); })
                    .SetEase(engine::Ease::OutExpo);
}

// The fill tween is held so that a clear (or the bottle's end) stops it.
void SubBottleDraggableComponent::StartFilling() {
    OffDrag.Invoke();
    std::function<void()> cupOff = OnCup;
    if (cupOff) cupOff();
    engine::ParticleSystem* effect = _effect.Get();
    if (isUsed() && effect) effect->Play();
    _fillTween.Kill();
    _fillTween = engine::Tween::Float(
                     *this, [this] { return _filling; }, [this](float level) { Filling(level); }, 1, kFillTime)
                     .SetEase(engine::Ease::InSine);
}

void SubBottleDraggableComponent::EndPour() {
    std::function<void()> cupOn = OffCup;
    if (cupOn) cupOn();
    OnComplete.Invoke();
}

EEngineColliderComponent* SubBottleDraggableComponent::FillerOf(const engine::Collider2D* other) {
    return other ? other->GetGameObject().GetComponent<EEngineColliderComponent>() : nullptr;
}

void SubBottleDraggableComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    EEngineColliderComponent* filler = FillerOf(other);
    if (!filler) return;
    if (filler->Type == Type) {
        // Weak, because the callbacks are kept after this overlap and the filler may be gone when
        // the pour runs them.
        engine::WeakRef<EEngineColliderComponent> own(filler);
        OnCup = [own] {
            if (EEngineColliderComponent* f = own.Get()) f->SetCup(false);
        };
        OffCup = [own] {
            if (EEngineColliderComponent* f = own.Get()) f->SetCup(true);
        };
        engine::Transform* mouth = filler->Target.Get();
        // Copied on entry, so a pour under way keeps its goal even if an exit clears _complite.
        // Without a mouth the filler's own position serves.
        _target = mouth ? mouth->Position() : filler->GetTransform().Position();
        _complite = true;
    }
    IsTriggerEngine(_isTriggerEngine + 1);
}

// Only fillers are counted, leaving as entering, so the count never drops below 0.
void SubBottleDraggableComponent::OnTriggerExit2D(engine::Collider2D* other) {
    EEngineColliderComponent* filler = FillerOf(other);
    if (!filler) return;
    // Leaving a neighbouring filler keeps the flag: a bottle that touched both still pours into
    // its own.
    if (filler->Type == Type) _complite = false;
    IsTriggerEngine(std::max(0, _isTriggerEngine - 1));
}

void SubBottleDraggableComponent::Clear() {
    _end = false;
    Filling(0);
    // Killed before the move home below, or a running jump or wobble would pull the bottle away
    // again.
    _sequence.Kill();
    _fillTween.Kill();
    CompliteBottle = false;
    Drag = false;
    _complite = false;
    if (_startLocalPosition == kUnsetPosition) return;
    GetTransform().SetLocalPosition(_startLocalPosition);
    GetGameObject().SetActive(true);
}

}  // namespace game
