/*
 * Leans the car and its station-view copy about z and brings them level again stroke by stroke.
 * RotationCar applies the whole tilt in one step; RotateAnimationCar takes back a fifth of it with
 * two chained tweens that write through SetAngle. Both methods read only the car's angle, so the
 * copy follows the car and not its own last value.
 */
#include "game/stations/mechanical/inflation/EInflantingWheelComponent.h"

#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"

namespace game {

namespace {

// The same count as the stages listed in EPumpCatModel.cpp; the two have to change together.
constexpr int kStrokes = 5;

}  // namespace

void EInflantingWheelComponent::SetAngle(float z) const {
    for (const auto* ref : {&_rotateCar, &_rotateFrameCar}) {
        if (engine::Transform* t = ref->Get()) {
            engine::Vec3 angles = t->EulerAngles();
            t->SetEulerAngles({angles.x, angles.y, z});
        }
    }
}

void EInflantingWheelComponent::RotationCar() {
    engine::Transform* car = _rotateCar.Get();
    if (!car) return;
    engine::Vec3 angles = car->EulerAngles();
    angles.z += _rotate;
    car->SetEulerAngles(angles);
    if (engine::Transform* frame = _rotateFrameCar.Get()) frame->SetEulerAngles(angles);
}

void EInflantingWheelComponent::RotateAnimationCar() {
    engine::Transform* car = _rotateCar.Get();
    if (!car) return;
    // With _rotate at -10, r is -2: a stroke that starts at z = -10 swings to -6 and settles at
    // -8.
    float r = _rotate / kStrokes;
    // Read once as the stroke starts, so strokes must not overlap: one begun in mid-swing would
    // take its fifth off an unsettled angle.
    float z = car->EulerAngles().z;
    auto angle = [this](float from, float to, float time) {
        return engine::Tween::Float(
            *this, [from] { return from; }, [this](float value) { SetAngle(value); }, to, time);
    };
    _sequence = engine::Sequence::Create(*this)
                    .Append(angle(z, z - 2 * r, 0.2f).SetEase(engine::Ease::InSine))
                    .Append(angle(z - 2 * r, z - r, 0.4f).SetEase(engine::Ease::OutSine));
}

}  // namespace game
