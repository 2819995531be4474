/*
 * Switches the visibility of the car's groups through their root objects, or of a single group's
 * children. The two are independent: showing a group's root does not bring back children that
 * DisableAllElement has hidden.
 */
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"

namespace game {

namespace {

// A group the car template leaves unset has nothing to show or hide.
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ESelectParentElementComponent::DisableAllElement(const EParentElementModel& model) {
    for (const EElementList& child : model.ChildElements) SetActive(child.Element, false);
}

void ESelectParentElementComponent::EnableModelElement(const EParentElementModel& model) {
    for (const EParentElementModel* group :
         {&DefaultElement, &TargetDragModelElement, &RemovebleDragModelElement, &BrokenPartsModelElement,
          &ScaningPartsModelElement, &WindShieldModelElement, &RadiatorModelElement, &EngineModelElement}) {
        SetActive(group->ParentObject, false);
    }
    SetActive(SpineModel, false);
    // Has to come last, since the given group is usually among those just hidden.
    SetActive(model.ParentObject, true);
}

}  // namespace game
