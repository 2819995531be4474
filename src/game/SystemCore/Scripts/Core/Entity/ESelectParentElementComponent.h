#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EParentElementModel.h"

namespace game {

// The car's named groups (the default view, the views that stations show) and its skeletal car, and which of
// them is visible.
class ESelectParentElementComponent : public AbstractEntityComponent {
public:
    // Scene values
    EParentElementModel DefaultElement;
    EParentElementModel TargetDragModelElement;
    EParentElementModel RemovebleDragModelElement;
    EParentElementModel BrokenPartsModelElement;
    EParentElementModel ScaningPartsModelElement;
    EParentElementModel WindShieldModelElement;
    EParentElementModel RadiatorModelElement;
    EParentElementModel EngineModelElement;
    EParentElementModel TargetJackModelElement;
    EParentElementModel RemovableWheelModelElement;
    engine::WeakRef<engine::GameObject> SpineModel;

    // Hides every child element of the group; the group's own root stays as it is.
    virtual void DisableAllElement(const EParentElementModel& model);
    // Hides the roots of the default view, the drag, broken, scanning, windshield, radiator and engine groups and
    // the skeletal car, in that order, then shows the given group. The jack-target and removable-wheel groups are
    // left as they are.
    virtual void EnableModelElement(const EParentElementModel& model);
};

}  // namespace game
