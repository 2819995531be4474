/*
 * Keeps two sets of looks for the car's parts and switches between them. SetDefaultElement writes
 * the intact sprites into the part lists themselves, SetChangeModel stores the table of broken
 * looks, the ChangeModel overloads all go through ApplyLook to show a broken look, and
 * ChangeCompleteModule goes back to the stored intact sprites. Both setters therefore have to run
 * before the calls that rely on them.
 */
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"

#include <algorithm>

#include "engine/Core/Log.h"

namespace game {

namespace {

// The first item of the type wins, so a broken look reaches one item even where StoreDefaults has
// given several items of that type their intact sprite. The pointer refers into the given list.
const EChangeDefaultItem* FirstItem(const std::vector<EChangeDefaultItem>& items, EntityItemType type) {
    for (const EChangeDefaultItem& item : items) {
        if (item.ItemType == type) return &item;
    }
    return nullptr;
}

// An unset renderer shows nothing, so there is nothing to change.
void Show(const EChangeDefaultItem& item, const engine::Sprite* sprite) {
    if (engine::SpriteRenderer* renderer = item.ItemSprite.Get()) renderer->SetSprite(sprite);
}

void ShowEffect(const EChangeDefaultItem& item, bool visible) {
    if (engine::ParticleSystem* effect = item.ParticleEffects.Get()) effect->GetGameObject().SetActive(visible);
}

}  // namespace

void EModelChangeComponent::SetDefaultElement(const std::vector<GeneratedDefaultSettingsEntity>& model, bool update) {
    StoreDefaults(model, DefaultElement.DefaultItems, update);
    ESelectChangeItem* views = _changeItem.Get();
    if (!views) return;
    for (const auto& ref : views->SelectChangeModel) {
        if (ESelectChangeModel* view = ref.Get()) StoreDefaults(model, view->Model.DefaultItems, update);
    }
}

void EModelChangeComponent::StoreDefaults(const std::vector<GeneratedDefaultSettingsEntity>& model,
                                          std::vector<EChangeDefaultItem>& items, bool update) {
    for (const GeneratedDefaultSettingsEntity& entry : model) {
        for (EChangeDefaultItem& item : items) {
            if (item.ItemType != entry.ItemType) continue;
            // Stored whether or not it is shown, because RestoreRepaired later reads the sprite
            // from here.
            item.DefaultSprite = entry.DefaultSprite;
            if (!update) Show(item, entry.DefaultSprite);
        }
    }
}

void EModelChangeComponent::SetChangeModel(std::vector<EChangeItemModel> model) {
    _changeModel = std::move(model);
}

void EModelChangeComponent::ChangeModel(EntityChangeItemType type, EntityItemType typeItem) {
    // The null module means no filter: every further part of the look changes too.
    ApplyLook(type, typeItem, DefaultElement.DefaultItems, nullptr);
}

void EModelChangeComponent::ChangeModel(EntityChangeItemType type, EntityItemType typeItem,
                                        const EChangeDefaltModel& changeModel) {
    ApplyLook(type, typeItem, changeModel.DefaultItems, nullptr);
}

void EModelChangeComponent::ChangeModel(game::ModuleType moduleType, EntityChangeItemType type,
                                        EntityItemType typeItem) {
    ApplyLook(type, typeItem, DefaultElement.DefaultItems, &moduleType);
}

// Searches in two steps, first the table for the kind of damage, then the look for the part within
// it. Only the first match counts at each step, and nothing is changed until both are found.
void EModelChangeComponent::ApplyLook(EntityChangeItemType type, EntityItemType typeItem,
                                      const std::vector<EChangeDefaultItem>& items,
                                      const game::ModuleType* onlyModule) const {
    auto table = std::find_if(_changeModel.begin(), _changeModel.end(),
                              [type](const EChangeItemModel& m) { return m.Type == type; });
    if (table == _changeModel.end()) {
        engine::Log::Error("EntityChangeItemType null:  " + engine::EnumName(type));
        return;
    }
    auto look = std::find_if(table->Items.begin(), table->Items.end(),
                             [typeItem](const EChangeItemSettings& s) { return s.ItemType == typeItem; });
    if (look == table->Items.end()) return;
    if (const EChangeDefaultItem* item = FirstItem(items, typeItem)) {
        // A part that uses particles gets its effect switched on and keeps its sprite; the look's
        // SelectSprite is then not used.
        if (item->IsUsedParticle) {
            ShowEffect(*item, true);
        } else {
            Show(*item, look->SelectSprite);
        }
    }
    // Runs even when the view lacks the main part, so the further parts it does have still change.
    for (const ESubChangeItem& sub : look->SubItem) {
        // The filter covers only the further parts; the main part above has already changed
        // whatever its module.
        if (onlyModule && sub.ModuleType != *onlyModule) continue;
        if (const EChangeDefaultItem* item = FirstItem(items, sub.ItemType)) Show(*item, sub.SelectSprite);
    }
}

void EModelChangeComponent::ChangeCompleteModule(game::ModuleType type) {
    RestoreRepaired(type, DefaultElement.DefaultItems);
    ESelectChangeItem* views = _changeItem.Get();
    if (!views) return;
    for (const auto& ref : views->SelectChangeModel) {
        if (ESelectChangeModel* view = ref.Get()) RestoreRepaired(type, view->Model.DefaultItems);
    }
}

void EModelChangeComponent::RestoreRepaired(game::ModuleType type, const std::vector<EChangeDefaultItem>& items) {
    for (const EChangeDefaultItem& item : items) {
        // An item can name several stations, and a repair by any one of them restores it. With two
        // stations listed, the first to finish already brings the intact look back.
        for (game::ModuleType repairedBy : item.TypeSelectModule) {
            if (repairedBy != type) continue;
            if (item.IsUsedParticle) {
                ShowEffect(item, false);
            } else {
                Show(item, item.DefaultSprite);
            }
        }
    }
}

}  // namespace game
