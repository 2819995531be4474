/*
 * Turns the finger's circling around a bolt into one full counter-clockwise turn of wrench and
 * bolt. StartSubComponent prepares a bolt, OnPointerDrag converts the finger's position to an
 * angle, CheckRotationAngler accepts or refuses it, and Turn animates what was accepted. When a
 * turn's animation ends with _angle above 350, CompletePosition plays the ending and raises the
 * events. Progress lives in _angle, lastAngleOne and lastAngleTwo, which CompletePosition and
 * Clear reset, not StartSubComponent.
 */
#include "game/stations/mechanical/wheel/SubDraggableWrenchComponent.h"

#include <cmath>
#include <numbers>

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/stations/tools/PartContext.h"

namespace game {

namespace {

void Switch(const engine::WeakRef<engine::Collider2D>& collider, bool enabled) {
    if (engine::Collider2D* c = collider.Get()) c->SetEnabled(enabled);
}

// The head's rest angle, about z in its parent.
constexpr float kKeyRest = 90;

}  // namespace

void SubDraggableWrenchComponent::StartSubComponent(engine::GameObject* targetObject) {
    _audioSystem = PartContext::Audio(*this);
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySoundEffect(AudioKey::Metal_5, 0.5f);
    Switch(_collider, true);
    ArrowFade();
    RotatePulsar();
    _isComplete = false;
    Switch(_wrenchModel.WrenchDraggableCollider, true);
    _wrenchModel.TargetObject = targetObject;
    // The bolt's angles before any turning: Turn adds the finger's angle to them and
    // CompletePosition returns to them.
    _rotateBolt = targetObject ? targetObject->GetTransform().EulerAngles() : engine::Vec3{};
    // Assigned rather than added, so a new bolt replaces the callbacks of the last one.
    OnTutor = [this] { OffAnimation(); };
    OffTutor = [this] {
        ArrowFade();
        RotatePulsar();
    };
}

void SubDraggableWrenchComponent::SetArrowAlpha(float alpha) {
    if (engine::SpriteRenderer* arrow = _arrowSr.Get()) arrow->SetColor(arrow->GetColor().WithAlpha(alpha));
}

void SubDraggableWrenchComponent::ArrowFade() {
    _arrowSequence.Kill();
    engine::SpriteRenderer* arrow = _arrowSr.Get();
    if (!arrow) return;
    arrow->SetColor({1, 1, 1, 0.3f});
    _arrowSequence = engine::Sequence::Create(*this)
                         .Append(engine::Tween::Fade(*this, *arrow, 0.75f, 0.5f))
                         .SetEase(engine::Ease::InSine)
                         .SetLoops(-1, engine::LoopType::Yoyo);
}

void SubDraggableWrenchComponent::RotatePulsar() {
    _rotateSequence.Kill();
    engine::Transform* key = _key.Get();
    if (!key) return;
    // The swing is normally 10 degrees past the rest angle of 90. If the last turn ended between
    // -11 and 0, its size is added: -10 gives 110.
    float w = _rotateKey.z > -11 && _rotateKey.z < 0 ? 100 - _rotateKey.z : 100;
    _rotateSequence = engine::Sequence::Create(*this)
                          .AppendInterval(1.5f)
                          .Append(engine::Tween::LocalRotate(*this, *key, {0, 0, w}, 0.15f))
                          .Append(engine::Tween::LocalRotate(*this, *key, {0, 0, kKeyRest}, 0.15f))
                          .OnComplete([this] { RotatePulsar(); });
}

void SubDraggableWrenchComponent::OffAnimation() {
    _arrowSequence.Kill();
    // The head is snapped to rest only if a wobble was running, as the kill can leave it in
    // mid-swing.
    if (_rotateSequence.IsActive()) {
        _rotateSequence.Kill();
        if (engine::Transform* key = _key.Get()) key->SetLocalEulerAngles({0, 0, kKeyRest});
    }
    // Hidden through alpha, not by deactivating it; ArrowFade makes it visible again by setting
    // the colour.
    SetArrowAlpha(0);
}

void SubDraggableWrenchComponent::OnAnimation() {
    ArrowFade();
    RotatePulsar();
}

void SubDraggableWrenchComponent::SetCollider(bool enable) {
    Switch(_collider, enable);
}

bool SubDraggableWrenchComponent::CheckRotationAngler(float angle) {
    if (angle < 0) {
        // The lower half counts only after the upper half got past 175, and is unrolled by adding
        // 360. After 176, an angle of -170 becomes 190 and passes; after only 100 it is refused,
        // so the turn can't be made backwards.
        if (!(lastAngleOne > 175 && angle + 360 > _angle)) return false;
        _angle = angle + 360;
        if (lastAngleTwo < angle || lastAngleTwo < std::fabs(angle)) return false;
        // lastAngleTwo shrinks from 180 as the finger nears the start: -170 stores 170, after
        // which -175 is refused. Within 5 degrees of the start it is no longer updated.
        if (angle < -5) lastAngleTwo = std::fabs(angle);
        return true;
    }
    if (angle > 0) {
        // Once the lower half has begun, _angle is above 180, so no angle of the upper half can
        // pass again.
        if (!(angle > _angle)) return false;
        _angle = angle;
        if (lastAngleOne > angle) return false;
        lastAngleOne = angle;
        return true;
    }
    return true;
}

bool SubDraggableWrenchComponent::CheckOffset(engine::Vec3 mousePosition) const {
    // True from 1 outwards on either side: -1 and 1 pass, 0.5 does not.
    return !(mousePosition.x > -1 && mousePosition.x < 1);
}

void SubDraggableWrenchComponent::OnPointerDown(const engine::PointerEvent&) {
    OffAnimation();
    Drag = true;
}

void SubDraggableWrenchComponent::OnPointerUp(const engine::PointerEvent&) {
    Drag = false;
    // A finished bolt gets no hints back, but Drag is cleared above in either case.
    if (_isComplete) return;
    ArrowFade();
    RotatePulsar();
}

void SubDraggableWrenchComponent::OnPointerDrag(const engine::PointerEvent& event) {
    if (!IsUsed || _isComplete) return;
    engine::Vec3 from = GetTransform().Position();
    engine::Vec3 to = event.WorldPosition(0);
    // Direction from the wrench to the finger in degrees: straight above is 90, straight below is
    // -90.
    float angle = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
    if (!CheckRotationAngler(angle)) return;
    Turn(angle);
}

// A running turn is not killed: the later one writes last.
void SubDraggableWrenchComponent::Turn(float angle) {
    AudioSystemProvider* audio = _audioSystem.Get();
    if (audio && audio->Effects()) audio->Effects()->PlayIfSilent(AudioKey::gear_drill_windup_09, 0.5f);
    engine::Transform& wrench = GetTransform();
    engine::Vec3 current = wrench.EulerAngles();
    _rotateKey = {current.x, current.y, angle};
    _sequence = engine::Sequence::Create(*this).Append(engine::Tween::Rotate(*this, wrench, _rotateKey, 0.4f));
    if (engine::GameObject* bolt = _wrenchModel.TargetObject.Get()) {
        // Relative to the bolt's own start: a bolt at 30 with the finger at 90 turns to 120.
        _sequence.Join(engine::Tween::Rotate(*this, bolt->GetTransform(), {0, 0, _rotateBolt.z + angle}, 0.4f));
    }
    _sequence.OnComplete([this] {
        // Read when the animation ends, so it sees the newest progress. A finger at -9 gives 351
        // and finishes; -10 gives exactly 350 and does not.
        if (_angle <= 350) return;
        Switch(_wrenchModel.WrenchDraggableCollider, false);
        CompletePosition(nullptr);
    });
}

void SubDraggableWrenchComponent::CompletePosition(std::function<void()>) {
    // Several turns can end after the limit is passed; only the first may play the ending.
    if (_isComplete) return;
    _isComplete = true;
    lastAngleOne = 0;
    lastAngleTwo = 180;
    _arrowSequence.Kill();
    SetArrowAlpha(0);
    // Timeline: OnEnd at 0.3 s, wrench and bolt turn back from 0.4 to 0.5 s, then a 0.2 s pause
    // leads to OnComplete at 0.7 s.
    engine::Sequence done = engine::Sequence::Create(*this)
                                .AppendInterval(0.4f)
                                .Append(engine::Tween::Rotate(*this, GetTransform(), {0, 0, 0}, 0.1f))
                                .InsertCallback(0.3f, [this] { OnEnd.Invoke(); });
    if (engine::GameObject* bolt = _wrenchModel.TargetObject.Get()) {
        done.Insert(0.4f, engine::Tween::Rotate(*this, bolt->GetTransform(), _rotateBolt, 0.1f));
    }
    done.AppendInterval(0.2f).AppendCallback([this] {
        // Cleared before OnComplete, so a listener that starts the next bolt at once begins from
        // zero.
        _angle = 0;
        OnComplete.Invoke();
    });
}

void SubDraggableWrenchComponent::Clear() {
    Switch(_collider, false);
    _isComplete = false;
    lastAngleOne = 0;
    lastAngleTwo = 180;
    _angle = 0;
    // Stops the latest turn before the wrench is put home, as it would go on writing the rotation.
    _sequence.Kill();
    _arrowSequence.Kill();
    SetArrowAlpha(0);
    GetTransform().SetPosition(StartPos);
    GetTransform().SetEulerAngles({});
}

}  // namespace game
