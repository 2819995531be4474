/*
 * Runs the car's drive as one held tween whose end calls the completion. An arrival at a missing
 * or inactive station does not reach the base completion; it only resets the target and stops the
 * wheels.
 */
#include "game/stations/bodywork/derust/DerustMoveComponent.h"

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

void DerustMoveComponent::MoveAnimation() {
    _drive = DriveSequence().OnComplete([this] { CompleteComponentLogic(); });
}

void DerustMoveComponent::CompleteComponentLogic() {
    AbstractModuleModel* station = _module.Get();
    if (station && station->GetGameObject().ActiveInHierarchy()) {
        RevealDriveComponent::CompleteComponentLogic();
        return;
    }
    _movePosition = {};
    StopRotationAnimation();
}

void DerustMoveComponent::StopDrive() {
    _drive.Kill();
    StopRotationAnimation();
}

}  // namespace game
