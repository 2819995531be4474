/*
 * Moves the module's car to a target with one tween sequence and ends the step on arrival. The
 * calls come in order: Initialize, SetSettingsAnimation for the view and wheels, SetPosition if
 * the target differs, then MoveAnimation. DriveSequence takes the target when it is built, so it
 * has to be set before the move starts. Clear and arrival do the same tidying, but only arrival
 * reports to the module.
 */
#include "game/visit/Move/MoveAnimationComponent.h"

#include <stdexcept>

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

void MoveAnimationComponent::Initialize(AbstractModuleModel* module) {
    if (!module) throw std::invalid_argument("The move-in " + GetGameObject().Name() + " was given no module");
    _module = module;
    // A fresh record drops the wheels and the spin choice of an earlier run, so
    // SetSettingsAnimation has to follow Initialize.
    _itemSettings = EntityMoveAnimationModel{};
    AbstractEntityModel* car = module->Model.Get();
    _itemSettings.BaseParentMovement = car ? &car->GetGameObject() : nullptr;
    _startPos = _movePosition;
}

void MoveAnimationComponent::Clear() {
    _moveSequence.Kill();
    _movePosition = _startPos;
    ShowContainer(false);
    StopRotationAnimation();
}

void MoveAnimationComponent::MoveAnimation() {
    ShowContainer(true);
    _moveSequence = DriveSequence().OnComplete([this] { CompleteComponentLogic(); });
}

void MoveAnimationComponent::SetSettingsAnimation(const EParentElementModel& parentContainer, bool isRotating) {
    ParentContainer = parentContainer.ParentObject;
    _itemSettings.RotationObjectLeft = parentContainer.ChildElements.at(3).Element;
    _itemSettings.RotationObjectRight = parentContainer.ChildElements.at(2).Element;
    _itemSettings.IsRotationObject = isRotating;
}

void MoveAnimationComponent::SetPosition(engine::Vec3 movePos) {
    _movePosition = movePos;
}

void MoveAnimationComponent::RotationAnimation(engine::GameObject& wheel) {
    // A full turn ends at the orientation it began with, so a restart of the loop shows no jump.
    engine::TweenHandle turn =
        engine::Tween::Rotate(*this, wheel.GetTransform(), {0, 0, -360}, 1, engine::RotateMode::Beyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
    RotationObjectsAnimation.push_back(
        engine::Sequence::Create(*this).Append(turn).SetLoops(-1, engine::LoopType::Restart));
}

void MoveAnimationComponent::StopRotationAnimation() {
    for (const engine::Sequence& spin : RotationObjectsAnimation) spin.Kill();
    RotationObjectsAnimation.clear();
}

// The reset comes before CompleteComponents: a step started inside that call may set a new target
// or show a view, which a later reset would undo.
void MoveAnimationComponent::CompleteComponentLogic() {
    _movePosition = _startPos;
    ShowContainer(false);
    StopRotationAnimation();
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

engine::Sequence MoveAnimationComponent::DriveSequence() {
    engine::GameObject* car = _itemSettings.BaseParentMovement.Get();
    if (!car) throw std::logic_error("The move-in " + GetGameObject().Name() + " has no car");
    return engine::Sequence::Create(*this)
        .AppendCallback([this] {
            // The flag and the wheels are read when the sequence runs, not when it is built.
            if (!_itemSettings.IsRotationObject) return;
            if (engine::GameObject* left = _itemSettings.RotationObjectLeft.Get()) RotationAnimation(*left);
            if (engine::GameObject* right = _itemSettings.RotationObjectRight.Get()) RotationAnimation(*right);
        })
        .Append(engine::Tween::Move(*this, car->GetTransform(), _movePosition, _movableSpeed)
                    .SetEase(engine::Ease::Linear));
}

void MoveAnimationComponent::ShowContainer(bool shown) {
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(shown);
}

}  // namespace game
