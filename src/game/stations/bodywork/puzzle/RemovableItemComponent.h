#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/stations/bodywork/puzzle/EBrokenItemListComponent.h"
#include "game/stations/bodywork/puzzle/ERemovableDragItemModel.h"

namespace game {

class ERemovableDragComponent;
class ESelectParentElementComponent;

// The part puzzle's first task: the broken parts are pulled off the car one by one, the outline of each spot
// showing while its part is held and staying once the part is off. The parts are chosen when the module
// initialises: the ids the car lists, else distinct random ids.
class RemovableItemComponent : public AbstractModuleComponent {
public:
    // Scene values
    // How many parts to choose when the car lists none.
    int _maxRemovableComponent = 3;

    // The chosen ids, in the order drawn; the car's broken list itself from the choice on.
    const PartIdList& RemovableIndex() const { return _removableIndex; }
    int RemovableCount() const { return _removableCount; }

    // Chooses the broken parts, shows them broken, hooks the parts' events and logs that the task is ready.
    void Initialize(AbstractModuleModel* module) override;
    // The chosen ids emptied (the car's broken list with them) and the parts cleared.
    void Clear() override;

    // Shows the parts and the outline group and lets the chosen parts take touches.
    virtual void RemovableStart();
    virtual void DisableSelectOutlineObject(int id, bool isComplete);
    virtual void EnableSelectOutlineObject(int id);
    // One part is off; the last ends the step.
    virtual void RemovableItem(int id);
    // Hides the parts (those still falling vanish with them) and every outline, and ends the step.
    virtual void CompleteComponentLogic();

private:
    void ChooseParts(ERemovableDragComponent& parts, EBrokenItemListComponent& broken);
    ESelectParentElementComponent* Groups() const;
    ERemovableDragComponent* Parts() const;
    void ShowOutline(int id, bool shown) const;

    std::vector<ERemovableDragItemModel> _removableDragItem;
    PartIdList _removableIndex = std::make_shared<std::vector<int>>();
    int _removableCount = 0;
};

}  // namespace game
