#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class EItemDragComponent;
class SubPuzzleDragableComponent;

// The part puzzle's second task: the shelf slides in with a slot for each part that was pulled off, the outlines
// of the empty spots show, and the task ends when every chosen part is fitted. The new parts take their repaired
// look on the car as the last one is fitted, before the step ends.
class SettingItemPointComponent : public AbstractModuleComponent {
public:
    // Scene values
    // The shelf; it stays shown until the task is cleared.
    engine::WeakRef<engine::GameObject> _gridDraggElement;
    // The slots, each a SubPuzzleDragableComponent: slot i serves part i.
    std::vector<engine::WeakRef<AbstractSubModuleComponent>> _subComponent;

    int SettingItemCount() const { return _settingItemCount; }

    void Initialize(AbstractModuleModel* module) override;
    // The parts cleared, the shelf hidden, every slot cleared.
    void Clear() override;

    // The step action: offers the parts, shows the shelf and the spots, slides the shelf in (the slots take
    // touches at its end) and logs that the task is ready.
    virtual void SettingItemStart();
    // A fit task without a pull task: every entry of the car's list is offered in the slot of its position.
    virtual void DefaultLaunch(EItemDragComponent& dragComponent);
    // A next slot to the shelf's centre.
    virtual void SetPositionElement();
    // Only the dragged slot takes touches until its animation ends.
    virtual void DragStart(int id);
    virtual void DragEnd(int id);
    // The slots of the ids the pull task chose, laid out in that order.
    virtual void RemoveComponentLaunch(EItemDragComponent& dragComponent);
    virtual void EnableSelectOutlineObject(const std::vector<int>& ids);
    virtual void DisableSelectOutlineObject(int id);
    // One part fitted (index -1: no outline to hide); the last ends the task.
    virtual void CompleteItem(int index);
    // Ends the step first (the next step or the station's end runs inside), then hides the spots and outlines.
    virtual void CompleteComponentLogic();
    // Hides `count` slots counted from the end of the list.
    virtual void DisableElement(int count);

private:
    SubPuzzleDragableComponent* Slot(int index) const;
    void Offer(SubPuzzleDragableComponent& slot, const EItemDragComponent& dragComponent, int id);
    void SwitchSlots(int exceptId, bool on) const;

    int _settingItemCount = 0;
};

}  // namespace game
