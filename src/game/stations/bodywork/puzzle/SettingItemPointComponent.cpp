/*
 * Runs the fit step of the part puzzle. At launch it fills the slots from the car's item list,
 * lights the outlines of the empty spots and slides the shelf in, with the slots untouchable until
 * the slide ends. From then on the slots report back through events: a drag start locks the other
 * slots, a drag end frees them, and each fitted part lowers a counter that ends the step at zero.
 * The slots themselves erase fitted ids from the car's broken list, so that list holds what is
 * still to be fitted.
 */
#include "game/stations/bodywork/puzzle/SettingItemPointComponent.h"

#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/bodywork/puzzle/EBrokenItemListComponent.h"
#include "game/stations/bodywork/puzzle/EItemDragComponent.h"
#include "game/stations/bodywork/puzzle/PuzzleLinks.h"
#include "game/stations/bodywork/puzzle/RemovableItemComponent.h"
#include "game/stations/bodywork/puzzle/SubMoveDraggableGridLine.h"
#include "game/stations/bodywork/puzzle/SubPositionComponent.h"
#include "game/stations/bodywork/puzzle/SubPuzzleDragableComponent.h"
#include "game/stations/bodywork/puzzle/SubShiftGridLineComponent.h"

namespace game {

namespace {

// Gives null when the task has no sub-module provider, so callers treat the slide, the layout and
// the shift as optional.
template <class T>
T* PartOf(const AbstractModuleComponent& task) {
    SubModuleProvider* provider = task._subProvider.Get();
    return provider ? provider->GetSubModuleComponent<T>() : nullptr;
}

}  // namespace

// No ids are read here. They are taken at launch, so it does not matter which of the two tasks
// initialises first.
void SettingItemPointComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    PuzzleLinks::Provider(*this).Initialize(module);
}

void SettingItemPointComponent::Clear() {
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Clear();
    PuzzleLinks::Show(_gridDraggElement, false);
    for (const auto& ref : _subComponent) {
        // Clearing a slot also drops its event handlers. Offer adds them at each launch, so
        // without this a second run would count each fitted part twice.
        if (AbstractSubModuleComponent* slot = ref.Get()) slot->Clear();
    }
}

void SettingItemPointComponent::SettingItemStart() {
    AbstractModuleModel* module = _module.Get();
    EItemDragComponent& dragComponent = PuzzleLinks::Car<EItemDragComponent>(module);
    ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
    if (components && components->GetModuleComponent<RemovableItemComponent>()) {
        RemoveComponentLaunch(dragComponent);
    } else {
        DefaultLaunch(dragComponent);
    }
    PuzzleLinks::Show(_gridDraggElement, true);
    PuzzleLinks::Show(dragComponent.ParrentConteiner, true);
    if (auto* slide = PartOf<SubMoveDraggableGridLine>(*this)) {
        // SetDragModel left the offered slots' colliders off, and this callback turns them on, so
        // no part can be grabbed from a moving shelf. The weak reference lets the slide outlive
        // the task without harm.
        slide->MoveGridLine([self = engine::WeakRef<SettingItemPointComponent>(this)] {
            if (SettingItemPointComponent* task = self.Get()) task->SwitchSlots(-1, true);
        });
    }
    // Has to follow the launch above: Offer places the slots one after another through this
    // layout, and clearing it between them would restart the row.
    if (auto* layout = PartOf<SubPositionComponent>(*this)) layout->Clear();
    PuzzleLinks::LogReady(*this);
}

void SettingItemPointComponent::Offer(SubPuzzleDragableComponent& slot, const EItemDragComponent& dragComponent,
                                      int id) {
    // The id is used as a position in the item list, and one outside it throws from at(). The
    // handlers are added after the slot has its model, whose target id is what the drag events
    // send.
    slot.SetDragModel(dragComponent.ItemSettings.at(static_cast<size_t>(id)));
    if (auto* layout = PartOf<SubPositionComponent>(*this)) layout->SetElementPosition(slot.GetGameObject());
    slot.OnComplete.Add(this, &SettingItemPointComponent::CompleteItem);
    slot.DragStart.Add(this, &SettingItemPointComponent::DragStart);
    slot.DragEnd.Add(this, &SettingItemPointComponent::DragEnd);
}

void SettingItemPointComponent::RemoveComponentLaunch(EItemDragComponent& dragComponent) {
    AbstractModuleModel* module = _module.Get();
    auto& removable = *module->ComponentProvider->GetModuleComponent<RemovableItemComponent>();
    // A copy, because the vector is shared with the car's broken list and shrinks as parts are
    // fitted, while the count and outlines here need the full choice.
    const std::vector<int> ids = *removable.RemovableIndex();
    for (int id : ids) {
        if (SubPuzzleDragableComponent* slot = Slot(id)) Offer(*slot, dragComponent, id);
    }
    _settingItemCount = static_cast<int>(ids.size());
    EnableSelectOutlineObject(ids);
}

void SettingItemPointComponent::DefaultLaunch(EItemDragComponent& dragComponent) {
    auto ids = std::make_shared<std::vector<int>>();
    int count = static_cast<int>(dragComponent.ItemSettings.size());
    for (int i = 0; i < count; ++i) {
        if (SubPuzzleDragableComponent* slot = Slot(i)) Offer(*slot, dragComponent, i);
        // Slots go by position, but the list collects each entry's own Id, since that is what a
        // drop is checked against.
        ids->push_back(dragComponent.ItemSettings[static_cast<size_t>(i)].Id);
    }
    _settingItemCount = count;
    // Replaces the car's list with all the ids. A drop is accepted only while its id is in that
    // list, so without this line no part would fit.
    PuzzleLinks::Car<EBrokenItemListComponent>(_module.Get()).BrokenId = ids;
    EnableSelectOutlineObject(*ids);
    if (count < static_cast<int>(_subComponent.size())) DisableElement(count);
}

void SettingItemPointComponent::EnableSelectOutlineObject(const std::vector<int>& ids) {
    auto* groups = PuzzleLinks::CarOrNull<ESelectParentElementComponent>(_module.Get());
    if (!groups) return;
    PuzzleLinks::Show(groups->BrokenPartsModelElement.ParentObject, true);
    // Everything is switched off first so that only the given ids stay lit, whatever the group
    // showed before.
    groups->DisableAllElement(groups->BrokenPartsModelElement);
    for (int id : ids) PuzzleLinks::ShowChild(groups->BrokenPartsModelElement, id, true);
}

void SettingItemPointComponent::DisableSelectOutlineObject(int id) {
    if (auto* groups = PuzzleLinks::CarOrNull<ESelectParentElementComponent>(_module.Get()))
        PuzzleLinks::ShowChild(groups->BrokenPartsModelElement, id, false);
}

void SettingItemPointComponent::DragStart(int id) {
    // The id is the slot's main spot, so the dragged slot is left alone and the others stop taking
    // touches.
    SwitchSlots(id, false);
}

void SettingItemPointComponent::DragEnd(int id) {
    // The released slot is skipped here as well: it sets its own collider, on again after a miss
    // and off after a fit.
    SwitchSlots(id, true);
}

void SettingItemPointComponent::CompleteItem(int index) {
    // The index is the spot the part landed on. For a wheel dropped on the other wheel's place it
    // differs from the slot's main id, and the outline of the filled spot is the one to hide.
    if (index != -1) DisableSelectOutlineObject(index);
    --_settingItemCount;
    if (_settingItemCount == 0) CompleteComponentLogic();
}

void SettingItemPointComponent::CompleteComponentLogic() {
    engine::WeakRef<AbstractModuleModel> module = _module;
    AbstractModuleModel* station = module.Get();
    if (!station) return;
    // The car components are held weakly because CompleteComponents may end the station and take
    // the car with it; both are looked up again after the call.
    engine::WeakRef<EItemDragComponent> items = PuzzleLinks::CarOrNull<EItemDragComponent>(station);
    engine::WeakRef<ESelectParentElementComponent> groups =
        PuzzleLinks::CarOrNull<ESelectParentElementComponent>(station);
    if (auto* looks = PuzzleLinks::CarOrNull<EModelChangeComponent>(station))
        looks->ChangeCompleteModule(station->Type);
    station->CompleteComponents();
    if (EItemDragComponent* spots = items.Get()) PuzzleLinks::Show(spots->ParrentConteiner, false);
    if (ESelectParentElementComponent* view = groups.Get()) {
        PuzzleLinks::Show(view->BrokenPartsModelElement.ParentObject, false);
        view->DisableAllElement(view->BrokenPartsModelElement);
    }
}

void SettingItemPointComponent::DisableElement(int count) {
    int size = static_cast<int>(_subComponent.size());
    for (int i = size - 1; i >= 0 && i >= size - count; --i) {
        if (AbstractSubModuleComponent* slot = _subComponent[static_cast<size_t>(i)].Get())
            slot->GetGameObject().SetActive(false);
    }
}

void SettingItemPointComponent::SetPositionElement() {
    auto* shift = PartOf<SubShiftGridLineComponent>(*this);
    auto* broken = PuzzleLinks::CarOrNull<EBrokenItemListComponent>(_module.Get());
    // The fitted id has already been erased from the broken list, so the shift works from the
    // parts still waiting on the shelf.
    if (shift && broken) shift->ShiftElementGrid(_subComponent, *broken->BrokenId);
}

SubPuzzleDragableComponent* SettingItemPointComponent::Slot(int index) const {
    // Null for an index without a slot, and also for an entry of another type or one that is gone;
    // the callers skip those.
    if (index < 0 || index >= static_cast<int>(_subComponent.size())) return nullptr;
    return dynamic_cast<SubPuzzleDragableComponent*>(_subComponent[static_cast<size_t>(index)].Get());
}

// The slots whose main spot is not `exceptId` (every slot for -1).
void SettingItemPointComponent::SwitchSlots(int exceptId, bool on) const {
    for (int i = 0; i < static_cast<int>(_subComponent.size()); ++i) {
        SubPuzzleDragableComponent* slot = Slot(i);
        if (slot && slot->GetItemModel().TargetObject.Id != exceptId) slot->SetColliderEnabled(on);
    }
}

}  // namespace game
