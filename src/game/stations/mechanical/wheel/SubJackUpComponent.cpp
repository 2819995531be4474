/*
 * Moves the car and the jack's parts together through tween sequences held in _upSequence.
 * StartSubComponent must run before the first UpJack, because it works out _offsetCar, the height
 * to which the first pump lifts the car's frame. Each finished pump then enlarges the offsets that
 * the next one reads, until Clear restores them. On a jack copy SetJack comes before EndJack,
 * which starts from the pose SetJack stored. A missing transform is skipped and the remaining
 * parts still move.
 */
#include "game/stations/mechanical/wheel/SubJackUpComponent.h"

#include <algorithm>

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

namespace {

float WorldY(const engine::WeakRef<engine::Transform>& t, float fallback = 0) {
    engine::Transform* transform = t.Get();
    return transform ? transform->Position().y : fallback;
}

engine::Vec3 Stretched(float y) {
    return {1, y, 1};
}

}  // namespace

void SubJackUpComponent::Awake() {
    CaptureAuthored();
}

// The public methods that change state call this first, since one of them may run before Awake.
// Without it, Clear on an untouched part would overwrite the scene's offsets with the zero
// defaults.
void SubJackUpComponent::CaptureAuthored() {
    if (_captured) return;
    _captured = true;
    _startOffsetJack = _offsetUpJack;
    _startOffsetEntity = _offsetUpEntity;
    _startTopJackPos = JackPos();
}

engine::Transform* SubJackUpComponent::Plate() const {
    engine::SpriteRenderer* plate = _jackModel.TopPanelJack.Get();
    return plate ? &plate->GetTransform() : nullptr;
}

engine::Transform* SubJackUpComponent::CarRoot() const {
    EntityBaseModel* car = PartContext::Car(*this);
    return car ? &car->GetTransform() : nullptr;
}

void SubJackUpComponent::StartSubComponent(std::function<void()> onComplete) {
    CaptureAuthored();
    JackDarggableModel::Switch(_jackModel.DraggableCollider, false);
    // Taken again regardless of _captured, so the offsets must be unpumped here: after pumps
    // without a Clear, the enlarged values would be stored as the authored ones.
    _startOffsetJack = _offsetUpJack;
    _startOffsetEntity = _offsetUpEntity;
    _startTopJackPos = JackPos();
    engine::Transform* lines = _jackLines.Get();
    if (lines) lines->SetLocalScale(Stretched(0));
    auto* anchors = PartContext::CarComponent<EDiscardWheelComponent>(*this);
    // Set before the early return, so that UpJack has its frame target even when the first rise is
    // skipped.
    _offsetCar = (anchors ? WorldY(anchors->CarFrame) : 0) + _offsetUpEntity;
    if (!IsUsed || !anchors) {
        if (onComplete) onComplete();
        return;
    }
    float top = WorldY(anchors->TargetUpJack);
    // The stretch is 1.4 per unit of height: with the target at 3 and the lines at 1, s = 2 * 1.4
    // = 2.8. A target below the lines, or no lines at all, gives 0.
    float s = std::max((top - (lines ? lines->Position().y : top)) * 1.4f, 0.0f);
    _upSequence = engine::Sequence::Create(*this);
    if (engine::Transform* plate = Plate()) _upSequence.Insert(0, engine::Tween::MoveY(*this, *plate, top, 0.5f));
    if (lines) _upSequence.Insert(0, engine::Tween::Scale(*this, *lines, Stretched(s), 0.5f));
    if (engine::Transform* body = _jackTrans.Get()) {
        _upSequence.Insert(0, engine::Tween::MoveY(*this, *body, WorldY(anchors->TargetJackFrame), 0.5f));
    }
    if (engine::Transform* tube = _tubeTrans.Get()) {
        _upSequence.Insert(0, engine::Tween::Scale(*this, *tube, Stretched(s), 0.5f));
    }
    _upSequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void SubJackUpComponent::UpJack() {
    CaptureAuthored();
    if (AudioSystemProvider* audio = PartContext::Audio(*this)) {
        audio->PlaySoundEffect(AudioKey::gear_drill_windup_13, 0.5f);
    }
    engine::Transform* plate = Plate();
    engine::Transform* lines = _jackLines.Get();
    float e = lines ? lines->LocalScale().y : 0;
    // From the resting height on, the lines gain twice the authored offset per pump, a constant
    // step even though the plate's own rise grows each time.
    if (plate && plate->LocalPosition().y >= _y) e += 2 * _startOffsetJack;
    _upSequence = engine::Sequence::Create(*this);
    if (plate) _upSequence.Insert(0, engine::Tween::MoveY(*this, *plate, plate->Position().y + _offsetUpJack, 0.3f));
    if (engine::Transform* car = CarRoot())
        _upSequence.Insert(0, engine::Tween::MoveY(*this, *car, _offsetUpEntity, 0.3f));
    if (lines) _upSequence.Insert(0, engine::Tween::Scale(*this, *lines, Stretched(e), 0.3f));
    auto* anchors = PartContext::CarComponent<EDiscardWheelComponent>(*this);
    if (engine::Transform* frame = anchors ? anchors->CarFrame.Get() : nullptr) {
        _upSequence.Insert(0, engine::Tween::MoveY(*this, *frame, _offsetCar, 0.3f));
    }
    if (engine::Transform* tube = _tubeTrans.Get())
        _upSequence.Insert(0, engine::Tween::Scale(*this, *tube, Stretched(e), 0.3f));
    if (engine::Transform* body = _jackTrans.Get()) {
        _upSequence.Insert(0, engine::Tween::MoveY(*this, *body, body->Position().y + _offsetUpJack, 0.3f));
    }
    _upSequence.OnComplete([this] {
        // _offsetCar grows before the doubling, so that the frame keeps pace with the car's root.
        // With the frame starting at f and c = 1, its targets are f+1, f+2, f+4 against the root's
        // 1, 2, 4; doubling first would send the second pump to f+3.
        _offsetCar += _offsetUpEntity;
        _offsetUpJack += _offsetUpJack / 2.5f;
        _offsetUpEntity *= 2;
    });
}

engine::Vec3 SubJackUpComponent::JackPos() const {
    engine::Transform* plate = Plate();
    return plate ? plate->LocalPosition() : engine::Vec3{};
}

engine::Vec3 SubJackUpComponent::TubeScale() const {
    engine::Transform* lines = _jackLines.Get();
    return lines ? lines->LocalScale() : engine::Vec3{};
}

void SubJackUpComponent::SetJack(engine::Vec3 posJack, engine::Vec3 scale) {
    CaptureAuthored();
    if (!IsUsed) return;
    if (engine::Transform* plate = Plate()) plate->SetLocalPosition(posJack);
    if (engine::Transform* lines = _jackLines.Get()) lines->SetLocalScale(scale);
    _posUpJack = posJack;
}

void SubJackUpComponent::EndJack(std::function<void()> onComplete) {
    CaptureAuthored();
    if (!IsUsed) return;
    engine::Transform* plate = Plate();
    engine::Transform* lines = _jackLines.Get();
    if (plate) plate->SetLocalPosition(_posUpJack.y > _startPosTop.y ? _posUpJack : _startPosTop);
    // Example with _startPosTop.y = 1, _y = 1 and _offsetUpJack = 0.4: a pose at p = 4 is raised
    // (4 > 2), so the plate sinks to h = 3 over _timeDown and then to 1. As 4 > 1 + 2.4, lines at
    // scale 5 shrink to d = 2.6 first. A pose at p = 1.5 gives h = 1, d = 0 and t = 0.
    float p = _posUpJack.y;
    bool raised = p > _startPosTop.y + _y;
    float h = raised ? p - _y : _y;
    float d = p > _startPosTop.y + 6 * _offsetUpJack && lines ? lines->LocalScale().y - 6 * _offsetUpJack : 0;
    float t = raised ? 0.5f : 0;
    const engine::Ease& linear = engine::Ease::Linear;
    _upSequence = engine::Sequence::Create(*this);
    if (engine::Transform* car = CarRoot())
        _upSequence.Insert(0, engine::Tween::MoveY(*this, *car, 0, _timeDown).SetEase(linear));
    if (plate) {
        _upSequence.Insert(0, engine::Tween::LocalMoveY(*this, *plate, h, _timeDown).SetEase(linear))
            .Insert(_timeDown, engine::Tween::LocalMoveY(*this, *plate, _y, t).SetEase(linear));
    }
    if (lines) {
        _upSequence.Insert(0, engine::Tween::Scale(*this, *lines, Stretched(d), _timeDown).SetEase(linear))
            .Insert(_timeDown, engine::Tween::Scale(*this, *lines, Stretched(0.9f), t).SetEase(linear));
    }
    _upSequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void SubJackUpComponent::Clear() {
    CaptureAuthored();
    // Stopped before the plate is put back, so that no running tween moves it away again.
    _upSequence.Kill();
    _offsetUpJack = _startOffsetJack;
    _offsetUpEntity = _startOffsetEntity;
    if (engine::Transform* plate = Plate()) plate->SetLocalPosition(_startTopJackPos);
    JackDarggableModel::Switch(_jackModel.DraggableCollider, false);
}

}  // namespace game
