#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EChangeItemModel.h"
#include "game/SystemCore/Scripts/Core/Entity/EColorSelectorComponent.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityCharacterType.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityColorType.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"
#include "game/SystemCore/Scripts/Core/Generation/CustomizationItemSpriteModel.h"
#include "game/SystemCore/Scripts/Core/Generation/GeneratedDefaultSettingsEntity.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationWashWindowAndRadiatorModel.h"
#include "game/SystemCore/Scripts/Core/Generation/SpineSkinModel.h"

namespace game {

class EntityBaseModel;
class ESpineComponent;

// Applies the generated look of the client to its car and records, for the rest of the visit, the drawn driver,
// the current body colour and the drawn broken set.
//
// The operations fetch the car's components from EntityParent by type; a component the car lacks, or an unset
// EntityParent, throws std::runtime_error naming it. Skins go through the skin provider of the ESpineComponent's
// launcher, each as the names of its category and name values.
class ESetterEntityComponent : public AbstractEntityComponent {
public:
    // Scene values
    engine::WeakRef<EntityBaseModel> EntityParent;

    EntityCharacterType CharacterType = EntityCharacterType::King;
    // Drawn at the dressing, later the painted one.
    EntityColorType ColorType = EntityColorType::Yellow;
    // The broken set as drawn: the configuration's own list, never changed.
    std::vector<ModuleType> BrokenSelectModuleType;

    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _visualDirt;
    engine::WeakRef<engine::SpriteRenderer> _visualRust;
    std::vector<engine::WeakRef<engine::SpriteRenderer>> _visualBodyKit;
    engine::WeakRef<engine::SpriteRenderer> _washWindowCorpus;
    // The radiator-wash view keeps the sprite its scene gives it: no operation writes it.
    engine::WeakRef<engine::SpriteRenderer> _washRadiatorCorpus;
    engine::WeakRef<engine::SpriteRenderer> _removableBackgroundElementCorpus;

    // The car's palette: the paint colours and the button and spray-can sprites, shared with the configuration.
    void SetColorModel(PaintColorList colorList, ColorVariantList colorSprite);
    // Shows every part's intact sprite in every view, takes the broken looks of the colour, then shows the broken
    // look of every broken scanning target, in the order the targets were marked.
    void SetSpriteDefaultModel(const std::vector<EChangeItemModel>& model,
                               const std::vector<GeneratedDefaultSettingsEntity>& defaultModel);
    // After a new paint colour: stores the intact sprites without showing them, takes the broken looks of the colour
    // and shows no broken look.
    void UpdateSpriteDefaultModel(const std::vector<EChangeItemModel>& model,
                                  const std::vector<GeneratedDefaultSettingsEntity>& defaultModel);
    void SetWashWindowAndRadiatorSprite(const GenerationWashWindowAndRadiatorModel& model);
    void SetRemovableSprite(const engine::Sprite* sprite);
    // The dirt overlay for a broken body wash, the rust overlay for a broken corrosion station, the body-kit sprites
    // at full alpha, then the driver's pieces on the car.
    void SetBodyKit(const CustomizationItemSpriteModel& customizationItemSpriteModel);
    // Every body-kit sprite to alpha 1 (a fade of no duration, so it lands at the next tween update).
    void EnabledVisualBodyKit();
    // Every body-kit sprite fades to alpha 0 over 0.7 s.
    void DisableVisualBodyKit();
    void EnabledVisualDirt();
    void DisableVisualDirt();
    void EnabledVisualRust();
    void DisableVisualRust();
    // Composes the driver skin, then the colour skin, then the condition skins of the broken set.
    void SetSpineSkin(const SpineSkinModel& model, const ESpineComponent& spineComponent);
    // For each station of the broken set in order: the body-dirt skin for WashModule, the corrosion skin for
    // EliminationCorrosionModule, the window-dirt skin for WindShieldModule; other stations add nothing.
    void SelectSkinModule(const SpineSkinModel& model, const ESpineComponent& spineComponent);
    // Clears the composition, then composes the driver skin and the colour skin only.
    void UpdateSkinsSpine(const SpineSkinModel& model, const ESpineComponent& spineComponent);

private:
    EntityBaseModel& Car() const;
    template <class T>
    T& CarComponent() const;
    void ComposeDriverAndColour(const SpineSkinModel& model, const ESpineComponent& spineComponent);
};

}  // namespace game
