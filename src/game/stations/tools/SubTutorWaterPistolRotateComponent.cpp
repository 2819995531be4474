/*
 * Turns the ghost pistol about z toward a point and back to zero rotation; `_angle` keeps the last
 * aim, which the turn back does not reset.
 */
#include "game/stations/tools/SubTutorWaterPistolRotateComponent.h"

#include "engine/Tween/Tween.h"
#include "game/stations/tools/ToolAim.h"

namespace game {

void SubTutorWaterPistolRotateComponent::SearchAngle(engine::Vec3 pos) {
    engine::Transform* pistol = _waterPistolTrans.Get();
    if (!IsUsed || !pistol) return;
    _angle = ToolAim::UpAt(pistol->Position(), pos);
    pistol->SetEulerAngles({0, 0, _angle});
}

void SubTutorWaterPistolRotateComponent::EndRotatePistol() {
    engine::Transform* pistol = _waterPistolTrans.Get();
    if (IsUsed && pistol) engine::Tween::Rotate(*this, *pistol, {0, 0, 0}, 0);
}

void SubTutorWaterPistolRotateComponent::Clear() {
    EndRotatePistol();
}

}  // namespace game
