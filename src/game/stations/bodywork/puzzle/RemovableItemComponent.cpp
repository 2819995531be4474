/*
 * Runs the pull step of the part puzzle. Initialising settles which parts are broken and hooks the
 * parts' events; starting the step makes the chosen ones touchable, and each part that comes off
 * lowers a counter that ends the step at zero. An id is used as a position in the cached part
 * models and also picks the outline child. After the choice this task and the car's broken list
 * share one vector, so a change made through either shows in both.
 */
#include "game/stations/bodywork/puzzle/RemovableItemComponent.h"

#include <algorithm>

#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/bodywork/puzzle/ERemovableDragComponent.h"
#include "game/stations/bodywork/puzzle/PuzzleLinks.h"
#include "game/stations/bodywork/puzzle/SubComponentSpriteRemove.h"

namespace game {

void RemovableItemComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    SubModuleProvider& provider = PuzzleLinks::Provider(*this);
    provider.Initialize(module);
    ERemovableDragComponent& parts = PuzzleLinks::Car<ERemovableDragComponent>(module);
    EBrokenItemListComponent& broken = PuzzleLinks::Car<EBrokenItemListComponent>(module);
    // The choice has to come first, since it fills both the cached models and the ids that the
    // loop below reads.
    ChooseParts(parts, broken);
    if (auto* look = provider.GetSubModuleComponent<SubComponentSpriteRemove>()) {
        for (int id : *_removableIndex) look->SetBrokenSprite(_removableDragItem.at(static_cast<size_t>(id)));
    }
    PuzzleLinks::LogReady(*this);
}

// Every part is hooked, but only the first _maxRemovableComponent of them draw an id, and only when the car lists
// none: the draws are distinct positions in the whole list.
void RemovableItemComponent::ChooseParts(ERemovableDragComponent& parts, EBrokenItemListComponent& broken) {
    bool choose = broken.BrokenId->empty();
    int count = static_cast<int>(parts.ItemSettings.size());
    for (int i = 0; i < count; ++i) {
        ESubDragComponent& part = *parts.ItemSettings[static_cast<size_t>(i)].Get();
        _removableDragItem.push_back(part.ItemModels);
        part.OnComplete.Add(this, &RemovableItemComponent::RemovableItem);
        part.OnDragDown.Add(this, &RemovableItemComponent::EnableSelectOutlineObject);
        part.OnDragUp.Add(this, &RemovableItemComponent::DisableSelectOutlineObject);
        // Starting from an empty list, i ids are drawn when step i begins and i is below count, so
        // a free position is left and the redraw loop can end. With 2 parts and a limit of 3, the
        // outer loop stops after 2 draws and both parts are chosen.
        if (i >= _maxRemovableComponent || !choose) continue;
        int id = engine::Random::Range(0, count);
        while (std::find(_removableIndex->begin(), _removableIndex->end(), id) != _removableIndex->end()) {
            id = engine::Random::Range(0, count);
        }
        _removableIndex->push_back(id);
    }
    if (choose) {
        broken.BrokenId = _removableIndex;
    } else {
        _removableIndex = broken.BrokenId;
    }
    _removableCount = static_cast<int>(_removableIndex->size());
}

void RemovableItemComponent::Clear() {
    // Emptied in place, not replaced: the car's list becomes empty too, so the next Initialize on
    // that car draws new ids.
    _removableIndex->clear();
    _removableDragItem.clear();
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Clear();
}

void RemovableItemComponent::RemovableStart() {
    ERemovableDragComponent* parts = Parts();
    ESelectParentElementComponent* groups = Groups();
    // Without either car component nothing is shown and no part becomes touchable.
    if (!parts || !groups) return;
    PuzzleLinks::Show(parts->ParrentConteiner, true);
    PuzzleLinks::Show(groups->BrokenPartsModelElement.ParentObject, true);
    for (int id : *_removableIndex) {
        if (engine::Collider2D* collider = _removableDragItem.at(static_cast<size_t>(id)).Collider.Get())
            collider->SetEnabled(true);
    }
}

void RemovableItemComponent::DisableSelectOutlineObject(int id, bool isComplete) {
    // isComplete serves as the visibility: false, for a part let go while still attached, hides
    // the outline again.
    ShowOutline(id, isComplete);
}

void RemovableItemComponent::EnableSelectOutlineObject(int id) {
    ShowOutline(id, true);
}

void RemovableItemComponent::RemovableItem(int /*id*/) {
    --_removableCount;
    if (_removableCount == 0) CompleteComponentLogic();
}

void RemovableItemComponent::CompleteComponentLogic() {
    if (ERemovableDragComponent* parts = Parts()) PuzzleLinks::Show(parts->ParrentConteiner, false);
    if (ESelectParentElementComponent* groups = Groups()) {
        PuzzleLinks::Show(groups->BrokenPartsModelElement.ParentObject, false);
        groups->DisableAllElement(groups->BrokenPartsModelElement);
    }
    // If the step is ended early, a part reported later takes the count to -1, which misses the
    // test for 0, so the step does not end twice.
    _removableCount = 0;
    // Comes last because the next step may start inside this call, and the fit step shows the same
    // outline group; hiding it afterwards would blank the new outlines.
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

ESelectParentElementComponent* RemovableItemComponent::Groups() const {
    return PuzzleLinks::CarOrNull<ESelectParentElementComponent>(_module.Get());
}

ERemovableDragComponent* RemovableItemComponent::Parts() const {
    return PuzzleLinks::CarOrNull<ERemovableDragComponent>(_module.Get());
}

void RemovableItemComponent::ShowOutline(int id, bool shown) const {
    if (ESelectParentElementComponent* groups = Groups())
        PuzzleLinks::ShowChild(groups->BrokenPartsModelElement, id, shown);
}

}  // namespace game
