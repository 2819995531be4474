/*
 * Matches the car's pieces against a driver's kit list by kit type, shows the matching ones and
 * records them in SelectList. SetCustomizationSprite has to finish once before the enable and
 * disable calls act, since both return early until it has set the completion flag.
 */
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

void Activate(const CustomizationObject& piece) {
    if (engine::GameObject* parent = piece.Parent.Get()) parent->SetActive(true);
}

}  // namespace

void ECustomizationObjectsComponent::SetCustomizationSprite(
    const CustomizationItemSpriteModel& customizationItemSpriteModel) {
    for (const CustomizationObject& piece : CustomizationObjects) {
        for (const BodyKitTypeModel& kit : customizationItemSpriteModel.SpriteModels) {
            if (kit.KitType != piece.KitType) continue;
            Activate(piece);
            bool taken = std::any_of(SelectList.begin(), SelectList.end(),
                                     [&](const auto& entry) { return entry.first == kit.KitType; });
            if (taken) {
                // By now the piece is already active, and the earlier records stay in SelectList.
                // The list is not cleared between calls, so a second call that meets a recorded
                // kit type also throws here.
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            engine::EnumName(kit.KitType));
            }
            SelectList.emplace_back(kit.KitType, piece);
        }
    }
    _initializeComplete = true;
}

void ECustomizationObjectsComponent::EnableCustomizationObjects() {
    if (!_initializeComplete) return;
    for (const auto& entry : SelectList) Activate(entry.second);
}

void ECustomizationObjectsComponent::DisableCustomizationObjects() {
    if (!_initializeComplete) return;
    for (const auto& entry : SelectList) Activate(entry.second);
}

}  // namespace game
