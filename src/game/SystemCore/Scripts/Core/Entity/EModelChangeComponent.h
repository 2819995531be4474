#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EChangeDefaltModel.h"
#include "game/SystemCore/Scripts/Core/Entity/EChangeItemModel.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityChangeItemType.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityItemType.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"
#include "game/SystemCore/Scripts/Core/Generation/GeneratedDefaultSettingsEntity.h"

namespace game {

// Switches the car's parts between their intact look, their broken look (a sprite, or a particle effect) and,
// once a station has repaired them, their intact look again: in the default view and in every station view.
class EModelChangeComponent : public AbstractEntityComponent {
public:
    // Scene values
    EChangeDefaltModel DefaultElement;
    engine::WeakRef<ESelectChangeItem> _changeItem;

    // Stores each listed part's intact sprite in every view (every part of that type, not only the first); unless
    // `update`, the parts also show it at once. After a new paint colour the update form leaves what is seen alone
    // and changes only what later repairs restore.
    void SetDefaultElement(const std::vector<GeneratedDefaultSettingsEntity>& model, bool update);
    // The broken looks of the current client's colour.
    void SetChangeModel(std::vector<EChangeItemModel> model);
    // Shows the broken look of one part, and of the further parts that change with it, in the default view.
    // A kind without looks logs "EntityChangeItemType null:  " + its name; a part without a look changes nothing.
    void ChangeModel(EntityChangeItemType type, EntityItemType typeItem);
    // The same in the given view.
    void ChangeModel(EntityChangeItemType type, EntityItemType typeItem, const EChangeDefaltModel& changeModel);
    // The same in the default view, with only the further parts that belong to `moduleType`.
    void ChangeModel(game::ModuleType moduleType, EntityChangeItemType type, EntityItemType typeItem);
    // Every part that station `type` repairs shows its intact look again (or hides its effect), in every view.
    void ChangeCompleteModule(game::ModuleType type);

private:
    void ApplyLook(EntityChangeItemType type, EntityItemType typeItem, const std::vector<EChangeDefaultItem>& items,
                   const game::ModuleType* onlyModule) const;
    static void StoreDefaults(const std::vector<GeneratedDefaultSettingsEntity>& model,
                              std::vector<EChangeDefaultItem>& items, bool update);
    static void RestoreRepaired(game::ModuleType type, const std::vector<EChangeDefaultItem>& items);

    std::vector<EChangeItemModel> _changeModel;
};

}  // namespace game
