#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/EParentElementModel.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityMoveAnimationModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"

namespace game {

// Drives the client car to a target in a set time, linearly, optionally spinning two wheels, and ends the owning
// module's step when the car arrives. The car view chosen by SetSettingsAnimation shows while the car moves and
// is hidden again at arrival, so the next step shows the view it needs.
class MoveAnimationComponent : public AbstractModuleComponent {
public:
    // Scene values
    // The target of a move; a SetPosition lasts until the next arrival or Clear.
    engine::Vec3 _movePosition;
    // Seconds of a move.
    float _movableSpeed = 1;

    // The running wheel spins.
    std::vector<engine::Sequence> RotationObjectsAnimation;
    // The car view shown during the move.
    engine::WeakRef<engine::GameObject> ParentContainer;

    // The module's car becomes the moved object; the scene's target is remembered.
    void Initialize(AbstractModuleModel* module) override;
    // Kills the move and the spins without the arrival, restores the scene's target and hides the view.
    void Clear() override;

    // Shows the view, starts the spins (when chosen) at the first tween update, and moves the car; at arrival
    // CompleteComponentLogic() ends the step.
    virtual void MoveAnimation();
    // The next move shows the group's root and, when `isRotating`, spins its child elements 3 (left wheel) and 2
    // (right wheel). A group with fewer than four child elements throws std::out_of_range.
    virtual void SetSettingsAnimation(const EParentElementModel& parentContainer, bool isRotating);
    // The target of the next move only.
    virtual void SetPosition(engine::Vec3 movePos);
    // An endless turn of -360 degrees a second from wherever the wheel stands, linear.
    virtual void RotationAnimation(engine::GameObject& wheel);
    // Kills every spin; the wheels keep the angle they reached.
    virtual void StopRotationAnimation();
    // The arrival: the scene's target back, the view hidden, the spins stopped, then the module's
    // CompleteComponents() (the next step may start inside it).
    virtual void CompleteComponentLogic();

protected:
    // The spins (when chosen) at time 0, then the car's move to the target; without a completion, so a subclass
    // may append to it.
    engine::Sequence DriveSequence();
    void ShowContainer(bool shown);

    EntityMoveAnimationModel _itemSettings;
    engine::Vec3 _startPos;
    // The running move, held so that Clear can cut a visit that is left during it.
    engine::Sequence _moveSequence;
};

}  // namespace game
