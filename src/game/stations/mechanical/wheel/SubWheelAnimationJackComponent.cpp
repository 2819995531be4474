/*
 * Keeps the wheels of the jack trolley turning in step with its movement. StartMove finds the
 * draggable jack, hooks four of its drag events and starts the roll-in turn; from then on the
 * events drive the wheels until Clear unhooks them. Turns are started by TurnAll, which keeps one
 * tween handle per wheel in _sequence, the list KillTurns works through. Wheel 0 stands for the
 * whole set whenever an angle or a position has to be read.
 */
#include "game/stations/mechanical/wheel/SubWheelAnimationJackComponent.h"

#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/wheel/SubDraggableJackComponent.h"

namespace game {

namespace {

// The pointer's world x through the main camera; false while no pointer is down.
bool PointerWorldX(float& x) {
    const auto& touches = engine::Input::Touches();
    engine::Camera* camera = engine::Camera::Main();
    // A scene without a main camera gives false too, and x then keeps the caller's value.
    if (touches.empty() || !camera) return false;
    x = camera->ScreenToWorldPoint(touches.front().Position.x, touches.front().Position.y, 0).x;
    return true;
}

}  // namespace

// An index past the end gives null like a lost wheel, so callers with an empty wheel list need
// just the null check.
engine::Transform* SubWheelAnimationJackComponent::Wheel(size_t i) const {
    return i < _wheels.size() ? _wheels[i].Get() : nullptr;
}

void SubWheelAnimationJackComponent::KillTurns() {
    for (engine::TweenHandle& turn : _sequence) turn.Kill();
}

void SubWheelAnimationJackComponent::TurnAll(engine::Vec3 to, float time) {
    _sequence.resize(_wheels.size());
    for (size_t i = 0; i < _wheels.size(); ++i) {
        if (engine::Transform* wheel = Wheel(i)) {
            _sequence[i] = engine::Tween::Rotate(*this, *wheel, to, time, engine::RotateMode::Beyond360);
        }
    }
}

// Each Remove must name the same event and method as its Add, so a new handler has to be entered
// in both halves. Without a jack nothing is hooked, yet StartMove still turns the wheels.
void SubWheelAnimationJackComponent::Listen(bool listen) {
    SubDraggableJackComponent* jack = _jackMovable.Get();
    if (!jack) return;
    if (listen) {
        jack->OnDragDown.Add(this, &SubWheelAnimationJackComponent::EndRotate);
        jack->OnDrag.Add(this, &SubWheelAnimationJackComponent::JackMove);
        jack->OnDragUp.Add(this, &SubWheelAnimationJackComponent::Replace);
        jack->OnDragComplete.Add(this, &SubWheelAnimationJackComponent::EndPosition);
        return;
    }
    jack->OnDragDown.Remove(this, &SubWheelAnimationJackComponent::EndRotate);
    jack->OnDrag.Remove(this, &SubWheelAnimationJackComponent::JackMove);
    jack->OnDragUp.Remove(this, &SubWheelAnimationJackComponent::Replace);
    jack->OnDragComplete.Remove(this, &SubWheelAnimationJackComponent::EndPosition);
}

void SubWheelAnimationJackComponent::StartMove() {
    _sequence.assign(_wheels.size(), {});
    if (!IsUsed) return;
    if (SubModuleProvider* provider = _subProvider.Get()) {
        _jackMovable = provider->GetSubModuleComponent<SubDraggableJackComponent>();
    }
    Listen(true);
    TurnAll(_startAngle, _startTime);
}

void SubWheelAnimationJackComponent::EndRotate() {
    if (IsUsed) KillTurns();
}

void SubWheelAnimationJackComponent::JackMove() {
    engine::Transform* reference = Wheel(0);
    float pointerX = 0;
    if (!IsUsed || !reference || !PointerWorldX(pointerX)) return;
    _jackDrag = reference->Position();
    float lead = pointerX - 2.5f - _jackDrag.x;
    engine::Vec3 angles = reference->EulerAngles();
    // A drop in wheel 0's angle since the last event counts as a wrap: 350 then 10 adds one. This
    // runs before the lead test, so wraps count even while the finger is too close to turn the
    // wheels.
    if (angles.z < _angle.z) ++_count;
    _angle = angles;
    if (lead >= -0.7f) return;
    KillTurns();
    // With wheel 0 at x 3 and the pointer at 4, lead is 4 - 2.5 - 3 = -1.5; a _unitAnimation of
    // -20 then puts the target 30 degrees above the current angle.
    TurnAll({0, 0, angles.z + lead * _unitAnimation}, _wheelSpeed);
}

void SubWheelAnimationJackComponent::Replace() {
    // Two counted wraps give a target of -720, none gives 0.
    if (IsUsed) TurnAll({0, 0, -360.0f * static_cast<float>(_count)}, 0.5f);
}

void SubWheelAnimationJackComponent::EndPosition() {
    engine::Transform* reference = Wheel(0);
    // From 40 degrees the target is 400; Beyond360 makes that a full turn instead of no movement.
    if (IsUsed && reference) TurnAll({0, 0, reference->EulerAngles().z + 360}, 0.9f);
}

engine::Vec3 SubWheelAnimationJackComponent::GetRotateWheel() const {
    engine::Transform* reference = Wheel(0);
    return reference ? reference->EulerAngles() : engine::Vec3{};
}

void SubWheelAnimationJackComponent::SetRotateWheel(engine::Vec3 rotate) {
    if (engine::Transform* reference = Wheel(0)) reference->SetEulerAngles(rotate);
}

void SubWheelAnimationJackComponent::EndMove() {
    if (!IsUsed) return;
    KillTurns();
    TurnAll(_endAngle, _endTime);
}

void SubWheelAnimationJackComponent::Clear() {
    if (!IsUsed) return;
    KillTurns();
    _count = 0;
    // Listen reaches the jack through _jackMovable, so the reference is dropped only after the
    // handlers are off.
    Listen(false);
    _jackMovable.Reset();
}

}  // namespace game
