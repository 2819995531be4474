/*
 * Handles the drag of the new wheel onto its outline and passes colours to its bolt holes.
 * Entering the outline's trigger starts a repeating distance check that keeps _complite up to
 * date; the release reads that flag and either lands the wheel or sends it back. The pick-up,
 * landing and return share _sequence, each killing the one before. The pose of the first press is
 * kept as the place to return to until Clear.
 */
#include "game/stations/mechanical/wheel/ENewWheelDragComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/stations/mechanical/wheel/EBoltHoleComponent.h"
#include "game/stations/mechanical/wheel/ETargetWheelComponent.h"

namespace game {

namespace {

ETargetWheelComponent* OutlineOf(const engine::Collider2D* other) {
    return other ? other->GetGameObject().GetComponent<ETargetWheelComponent>() : nullptr;
}

const engine::Sprite* SpriteAt(const std::vector<const engine::Sprite*>& sprites, int index) {
    // An index outside the list, negative ones included, gives null, so a colour without a sprite
    // does not read past the end.
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

const engine::Sprite* ENewWheelDragComponent::RenderSprite() const {
    engine::SpriteRenderer* renderer = _renderer.Get();
    return renderer ? renderer->Sprite() : nullptr;
}

void ENewWheelDragComponent::SetCollider(bool enable) {
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(enable);
}

void ENewWheelDragComponent::SetBoltType(const std::vector<int>& list) {
    // Stops at the shorter of the two lists; holes beyond it keep their colour.
    for (size_t i = 0; i < _bolts.size() && i < list.size(); ++i) {
        EBoltHoleComponent* hole = _bolts[i].Get();
        if (!hole) continue;
        int t = list[i];
        // The number serves as both colour and sprite index: with list {2, 0}, hole 0 becomes type
        // 2 and takes entry 2 of both sprite lists.
        hole->SetType(static_cast<BoltHoleType>(t), SpriteAt(_boltsSprite, t), SpriteAt(_holeSprite, t));
    }
}

std::vector<EBoltHoleComponent*> ENewWheelDragComponent::GetBolt() const {
    std::vector<EBoltHoleComponent*> holes;
    // A missing hole stays in the result as null, so indices still match _bolts; callers have to
    // check.
    for (const auto& ref : _bolts) holes.push_back(ref.Get());
    return holes;
}

void ENewWheelDragComponent::BoltCollider() {
    for (const auto& ref : _bolts) {
        if (EBoltHoleComponent* hole = ref.Get()) hole->SetCollider(true);
    }
}

void ENewWheelDragComponent::OnPointerDown(const engine::PointerEvent&) {
    Drag = true;
    engine::Transform& t = GetTransform();
    // Recorded on the first press alone. A wheel caught while flying back is somewhere in between,
    // and that spot must not become its home.
    if (!_first) {
        _first = true;
        _startPos = t.Position();
        _startSize = t.LocalScale();
    }
    OnDragDown.Invoke();
    _sequence.Kill();
    // The squash is relative to the starting size: from 0.5 the wheel goes to 0.6 by 0.4, back to
    // 0.5, and then grows to full scale 1.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Scale(*this, t, {1.2f * _startSize.x, 0.8f * _startSize.y, 1}, 0.1f))
                    .Append(engine::Tween::Scale(*this, t, _startSize, 0.1f))
                    .Append(engine::Tween::Scale(*this, t, 1.0f, 0.3f));
}

void ENewWheelDragComponent::OnPointerDrag(const engine::PointerEvent& event) {
    engine::Vec3 world = event.WorldPosition();
    engine::Transform* depth = _targetTrans.Get();
    world.z = depth ? depth->Position().z : 0;
    GetTransform().SetPosition(world);
}

void ENewWheelDragComponent::OnPointerUp(const engine::PointerEvent&) {
    if (_complite) {
        Land();
    } else {
        FlyBack();
    }
}

// Drag stays on until the wheel has settled: the tutorial and the pulse must not take it for a resting wheel.
void ENewWheelDragComponent::Land() {
    OnCorrectPosition.Invoke();
    SetCollider(false);
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    // The landing lies at 0.4 s of a 0.8 s sequence. In-sine easing over the whole delays that
    // halfway point, so OnEnd comes about 0.53 s after the release.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Jump(*this, t, _target, 1, 1, 0.4f))
                    .AppendCallback([this] { OnEnd.Invoke(); })
                    .Append(engine::Tween::Scale(*this, t, engine::Vec3{1.2f, 0.8f, 1}, 0.2f))
                    .Append(engine::Tween::Scale(*this, t, 1.0f, 0.2f))
                    .AppendCallback([this] {
                        // Handlers of OnComplete still see Drag on.
                        OnComplete.Invoke();
                        Drag = false;
                    })
                    .SetEase(engine::Ease::InSine);
}

void ENewWheelDragComponent::FlyBack() {
    Drag = false;
    OnEnd.Invoke();
    OnError.Invoke();
    _sequence.Kill();
    engine::Transform& t = GetTransform();
    // The turns end at 1.0 s and the flight lasts until 1.5 s. The resize, inserted at 1.1 s, runs
    // to 1.4 s, so it stays within the flight and does not lengthen the sequence.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, -15}, 0.4f))
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 15}, 0.4f))
                    .Append(engine::Tween::LocalRotate(*this, t, {0, 0, 0}, 0.2f))
                    .Append(engine::Tween::Move(*this, t, _startPos, 0.5f))
                    .Insert(1.1f, engine::Tween::Scale(*this, t, _startSize, 0.3f))
                    .SetEase(engine::Ease::OutExpo)
                    .OnComplete([this] { OnDragUp.Invoke(); })
                    .OnKill([this] { GetTransform().SetLocalEulerAngles({}); });
}

void ENewWheelDragComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    ETargetWheelComponent* outline = OutlineOf(other);
    if (!outline) return;
    _targetWheel = outline;
    _target = outline->GetTransform().Position();
    // Stops a check left from an earlier entry, so two never run side by side.
    StopRoutine(_coroutine);
    _coroutine = StartRoutine(RadiusSearch());
}

void ENewWheelDragComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!OutlineOf(other)) return;
    // With the check stopped nothing would refresh the flag, and a later release far away would
    // still count as a hit.
    _complite = false;
    StopRoutine(_coroutine);
}

engine::Routine ENewWheelDragComponent::RadiusSearch() {
    // Waiting first means that a release within 0.1 s of entering counts as a miss.
    co_await engine::WaitSeconds(kCheckPeriod);
    while (true) {
        ETargetWheelComponent* outline = _targetWheel.Get();
        if (outline) {
            engine::Vec3 d = outline->GetTransform().Position() - GetTransform().Position();
            // The comparison is strict and includes depth. With radius 1, an offset of (0.6, 0.7,
            // 0) has length 0.92 and hits, while (0.6, 0.6, 0.6) has length 1.04 and misses.
            _complite = outline->Radius() > d.Length();
        }
        co_await engine::WaitSeconds(kCheckPeriod);
    }
}

void ENewWheelDragComponent::Clear() {
    _complite = false;
    // Killed before the scale is set, or a running tween could change it again. The position is
    // left as it is.
    _sequence.Kill();
    GetTransform().SetLocalScale({1, 1, 1});
    StopRoutine(_coroutine);
    _first = false;
}

}  // namespace game
