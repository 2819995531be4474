/*
 * Places the car and starts its drive, whose arrival resets the target, stops the wheel spins and
 * ends the station's step.
 */
#include "game/stations/bodywork/kit/RevealDriveComponent.h"

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

void RevealDriveComponent::MoveEntityToStartPosition() {
    if (engine::GameObject* car = _itemSettings.BaseParentMovement.Get())
        car->GetTransform().SetPosition(_startPosition);
}

void RevealDriveComponent::MoveAnimation() {
    DriveSequence().OnComplete([this] { CompleteComponentLogic(); });
}

void RevealDriveComponent::SetSettingsAnimation(const EParentElementModel& parentContainer, bool isRotating) {
    // With fewer than four child elements, at(3) throws before any of the three settings has
    // changed.
    _itemSettings.RotationObjectLeft = parentContainer.ChildElements.at(3).Element;
    _itemSettings.RotationObjectRight = parentContainer.ChildElements.at(2).Element;
    _itemSettings.IsRotationObject = isRotating;
}

void RevealDriveComponent::CompleteComponentLogic() {
    // Reset before CompleteComponents, because a step started inside that call may already set the
    // target of the next drive.
    _movePosition = {};
    StopRotationAnimation();
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

}  // namespace game
