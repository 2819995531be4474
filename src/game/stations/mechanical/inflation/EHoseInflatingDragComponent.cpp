/*
 * Moves the air hose with two sequences: _posSequence holds it at _startPos, and _sequence carries
 * the slide in, the press squash, the landing and the return. The hold has to be killed before
 * anything else moves the hose, which MoveVisible does first. During a drag the trigger callbacks
 * set _complite and _target, and the release reads them to choose Land or GoBack.
 */
#include "game/stations/mechanical/inflation/EHoseInflatingDragComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"
#include "game/stations/mechanical/inflation/ENippelWheelComponent.h"
#include "game/stations/mechanical/inflation/HoldLoop.h"

namespace game {

namespace {

constexpr engine::Vec3 kLandSquash{0.9f, 0.9f, 1};
constexpr engine::Vec3 kPressSquash{0.8f, 0.8f, 1};
constexpr float kJumpTime = 0.4f;
constexpr float kReturnTime = 0.5f;

}  // namespace

void EHoseInflatingDragComponent::OnEnable() {
    _posSequence.Kill();
    _posSequence = HoldAt(*this, _startPos);
}

void EHoseInflatingDragComponent::OnDisable() {
    Clear();
}

void EHoseInflatingDragComponent::EnablePos() {
    _posSequence.Kill();
}

void EHoseInflatingDragComponent::StartPos() {
    GetTransform().SetLocalPosition(_startPos);
}

void EHoseInflatingDragComponent::SetCollider(bool enable) {
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(enable);
}

// Position, collider and _drag stay as they are: the hold of the next OnEnable takes the hose back
// to _startPos, and MoveVisible sets the other two.
void EHoseInflatingDragComponent::Clear() {
    _posSequence.Kill();
    _complite = false;
    _sequence.Kill();
    if (engine::Transform* hose = Hose()) hose->SetLocalScale({1, 1, 1});
}

void EHoseInflatingDragComponent::PlayEffect() const {
    if (engine::ParticleSystem* effect = _effect.Get()) effect->Play();
}

// The picture goes to `size` over `down` seconds and back to 1 over `up`, appended to `sequence`.
void EHoseInflatingDragComponent::Squash(engine::Sequence& sequence, engine::Vec3 size, float down, float up) {
    engine::Transform* hose = Hose();
    // Without a picture nothing is appended, so a callback added after the squash follows at once.
    if (!hose) return;
    sequence.Append(engine::Tween::Scale(*this, *hose, size, down))
        .Append(engine::Tween::Scale(*this, *hose, 1.0f, up));
}

void EHoseInflatingDragComponent::MoveVisible(float time, std::function<void()> onComplete) {
    _posSequence.Kill();
    SetCollider(false);
    _drag = false;
    GetTransform().SetLocalPosition(_startPos);
    // The ease belongs to the slide alone, unlike in Land, where it bends the whole sequence. With
    // a picture the arrival takes `time` plus 0.4 s for the squash.
    _sequence =
        engine::Sequence::Create(*this)
            .Append(engine::Tween::LocalMove(*this, GetTransform(), _endPos, time).SetEase(engine::Ease::InSine))
            .AppendCallback([this] { PlayEffect(); });
    Squash(_sequence, kLandSquash, 0.2f, 0.2f);
    _sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        // Turned on only here, after the squash.
        SetCollider(true);
        if (onComplete) onComplete();
    });
}

void EHoseInflatingDragComponent::OnPointerDown(const engine::PointerEvent&) {
    _drag = true;
    OnDragDown.Invoke();
    // A press during the return stops it where it is, and that return's OnDragUp is not raised.
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this);
    Squash(_sequence, kPressSquash, 0.1f, 0.3f);
}

void EHoseInflatingDragComponent::OnPointerDrag(const engine::PointerEvent& event) {
    engine::Vec3 finger = event.WorldPosition();
    engine::Vec3 at = GetTransform().Position();
    // The hose keeps its own depth; only x and y follow the finger.
    GetTransform().SetPosition({finger.x, finger.y, at.z});
}

void EHoseInflatingDragComponent::OnPointerUp(const engine::PointerEvent&) {
    if (_complite) {
        Land();
    } else {
        GoBack();
    }
}

// A new landing runs beside whatever the press started: the squash of the press is not killed.
void EHoseInflatingDragComponent::Land() {
    OnCorrectPosition.Invoke();
    SetCollider(false);
    // Jump and squash take 0.4 s each. In-sine over the whole 0.8 s reaches the half at two
    // thirds, so the puff and OnEnd come after about 0.53 s.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Jump(*this, GetTransform(), _target, 1, 1, kJumpTime))
                    .AppendCallback([this] {
                        PlayEffect();
                        OnEnd.Invoke();
                    });
    Squash(_sequence, kLandSquash, 0.2f, 0.2f);
    _sequence.AppendCallback([this] {
        OnComplete.Invoke();
        // Cleared after OnComplete, so Drag() still reads true for its listeners and throughout
        // the landing.
        _drag = false;
    });
    _sequence.SetEase(engine::Ease::InSine);
}

void EHoseInflatingDragComponent::GoBack() {
    _drag = false;
    OnError.Invoke();
    _sequence.Kill();
    _sequence =
        engine::Sequence::Create(*this).Append(engine::Tween::LocalMove(*this, GetTransform(), _endPos, kReturnTime));
    // Joined to the move, it starts with it and brings the picture back to 1 from wherever the
    // killed press squash left it.
    if (engine::Transform* hose = Hose()) _sequence.Join(engine::Tween::Scale(*this, *hose, 1.0f, 0.1f));
    _sequence.SetEase(engine::Ease::OutExpo).OnComplete([this] { OnDragUp.Invoke(); });
}

void EHoseInflatingDragComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    auto* valve = other ? other->GetGameObject().GetComponent<ENippelWheelComponent>() : nullptr;
    if (!valve) return;
    engine::Transform* target = valve->Target.Get();
    // Read once on entry, so a valve that moves afterwards is not followed. A valve without a
    // Target is docked at its own position.
    _target = target ? target->Position() : valve->GetTransform().Position();
    _complite = true;
}

void EHoseInflatingDragComponent::OnTriggerExit2D(engine::Collider2D* other) {
    // Leaving some other collider must not cancel the docking, hence the check for a valve.
    if (other && other->GetGameObject().GetComponent<ENippelWheelComponent>()) _complite = false;
}

}  // namespace game
