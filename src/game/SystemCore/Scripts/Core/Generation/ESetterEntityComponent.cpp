/*
 * Dresses one car, reached through EntityParent, with the colours, sprites, body kit and skins
 * generated for it. The sprite setters pass their models to the car's components, while the skin
 * methods compose named skins on the spine's skin provider. BrokenSelectModuleType steers which
 * dirt and corrosion looks are added, and CharacterType picks the driver skin, so both must be set
 * before the methods that read them. The Set methods give the car its broken look;
 * UpdateSkinsSpine puts back driver and colour alone. A missing car, component or skin provider
 * throws, but an unset overlay renderer is skipped.
 */
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"

#include <stdexcept>
#include <string>

#include "engine/Core/TypeRegistry.h"
#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/AbstractSkinProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/EColorSelectorComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"

namespace game {

namespace {

// Hiding the kit takes this long, while showing it uses a duration of zero.
constexpr float kBodyKitFadeOut = 0.7f;

// A car without this overlay leaves the reference empty, and the call then does nothing.
void SetVisible(const engine::WeakRef<engine::SpriteRenderer>& overlay, bool visible) {
    if (engine::SpriteRenderer* renderer = overlay.Get()) renderer->SetEnabled(visible);
}

void Show(const engine::WeakRef<engine::SpriteRenderer>& target, const engine::Sprite* sprite) {
    if (engine::SpriteRenderer* renderer = target.Get()) renderer->SetSprite(sprite);
}

// Skins cannot be composed without a provider, so a missing link throws with a message naming it.
AbstractSkinProvider& SkinsOf(const ESpineComponent& spineComponent) {
    LauncherSkeletonAnimation* launcher = spineComponent.LauncherAnimation.Get();
    if (!launcher) throw std::runtime_error("The car's ESpineComponent has no launcher");
    AbstractSkinProvider* skins = launcher->SkinProvider.Get();
    if (!skins) throw std::runtime_error("The car's launcher has no skin provider");
    return *skins;
}

// The enumerator names themselves are passed as the skin's type and name, so renaming an
// enumerator changes which skin is asked for.
void Compose(AbstractSkinProvider& skins, const SpineModel& skin) {
    skins.SetMixSkin(engine::EnumName(skin.TypeSkin), engine::EnumName(skin.Name));
}

}  // namespace

EntityBaseModel& ESetterEntityComponent::Car() const {
    EntityBaseModel* car = EntityParent.Get();
    if (!car) throw std::runtime_error("ESetterEntityComponent: EntityParent is not set");
    return *car;
}

// Returns a reference because absence is an error here: the exception names the component type,
// and callers need no null test.
template <class T>
T& ESetterEntityComponent::CarComponent() const {
    T* component = Car().GetEntityComponent<T>();
    if (!component) throw std::runtime_error("The car has no " + engine::TypeName(typeid(T)));
    return *component;
}

void ESetterEntityComponent::SetColorModel(PaintColorList colorList, ColorVariantList colorSprite) {
    auto& palette = CarComponent<EColorSelectorComponent>();
    palette.SetPaintColor(std::move(colorList));
    // The first letter of this field's name is a Cyrillic С, so the name typed with a Latin C does
    // not match it.
    palette.СolorVariants = std::move(colorSprite);
}

// Gives the car its default view and its set of changed looks, then switches the broken parts. The
// switch comes last because it draws on the looks set just before.
void ESetterEntityComponent::SetSpriteDefaultModel(const std::vector<EChangeItemModel>& model,
                                                   const std::vector<GeneratedDefaultSettingsEntity>& defaultModel) {
    auto& looks = CarComponent<EModelChangeComponent>();
    auto& scanning = CarComponent<EScanningBrokenItemListComponent>();
    looks.SetDefaultElement(defaultModel, false);
    looks.SetChangeModel(model);
    // Each id is an index into Parts, not a target's Id field: ids 0 and 2 change the first and
    // third part. An index outside the list, negative ones included, makes at() throw.
    for (int id : scanning.BrokenId) {
        const ETargetScanningModel& part = scanning.Parts.at(static_cast<size_t>(id));
        looks.ChangeModel(part.ChangeType, part.ItemType);
    }
}

// Refreshes the same two models with the flag set to true, and does not switch the broken parts
// again.
void ESetterEntityComponent::UpdateSpriteDefaultModel(const std::vector<EChangeItemModel>& model,
                                                      const std::vector<GeneratedDefaultSettingsEntity>& defaultModel) {
    auto& looks = CarComponent<EModelChangeComponent>();
    looks.SetDefaultElement(defaultModel, true);
    looks.SetChangeModel(model);
}

void ESetterEntityComponent::SetWashWindowAndRadiatorSprite(const GenerationWashWindowAndRadiatorModel& model) {
    Show(_washWindowCorpus, model.CorpysSprite);
}

void ESetterEntityComponent::SetRemovableSprite(const engine::Sprite* sprite) {
    Show(_removableBackgroundElementCorpus, sprite);
}

// Switches on the overlays of the stations this car needs, brings the kit overlays to full
// opacity, then hands the driver's pieces to the customization component. Overlays of other
// stations are left as they are, not hidden.
void ESetterEntityComponent::SetBodyKit(const CustomizationItemSpriteModel& customizationItemSpriteModel) {
    for (ModuleType type : BrokenSelectModuleType) {
        if (type == ModuleType::WashModule) EnabledVisualDirt();
        if (type == ModuleType::EliminationCorrosionModule) EnabledVisualRust();
    }
    EnabledVisualBodyKit();
    CarComponent<ECustomizationObjectsComponent>().SetCustomizationSprite(customizationItemSpriteModel);
}

void ESetterEntityComponent::EnabledVisualBodyKit() {
    for (const auto& ref : _visualBodyKit) {
        // Going to 1 with no duration makes the kit visible again after DisableVisualBodyKit has
        // faded it to 0.
        if (engine::SpriteRenderer* renderer = ref.Get()) engine::Tween::Fade(*this, *renderer, 1.0f, 0.0f);
    }
}

void ESetterEntityComponent::DisableVisualBodyKit() {
    for (const auto& ref : _visualBodyKit) {
        if (engine::SpriteRenderer* renderer = ref.Get()) engine::Tween::Fade(*this, *renderer, 0.0f, kBodyKitFadeOut);
    }
}

void ESetterEntityComponent::EnabledVisualDirt() {
    SetVisible(_visualDirt, true);
}
void ESetterEntityComponent::DisableVisualDirt() {
    SetVisible(_visualDirt, false);
}
void ESetterEntityComponent::EnabledVisualRust() {
    SetVisible(_visualRust, true);
}
void ESetterEntityComponent::DisableVisualRust() {
    SetVisible(_visualRust, false);
}

// Composes the part of the look that does not depend on what is broken, shared by SetSpineSkin and
// UpdateSkinsSpine.
void ESetterEntityComponent::ComposeDriverAndColour(const SpineSkinModel& model,
                                                    const ESpineComponent& spineComponent) {
    AbstractSkinProvider& skins = SkinsOf(spineComponent);
    // The model holds skins for several drivers; CharacterType selects the one to use.
    Compose(skins, {model.Character.TypeSkin, model.Character.GetCharacterType(CharacterType)});
    Compose(skins, model.Color);
}

void ESetterEntityComponent::SetSpineSkin(const SpineSkinModel& model, const ESpineComponent& spineComponent) {
    ComposeDriverAndColour(model, spineComponent);
    SelectSkinModule(model, spineComponent);
}

// Adds one skin for each matching station and ignores the others: with WashModule and PaintModule
// selected, only Dirt_Corpys is added. It removes nothing, so skins composed earlier stay.
void ESetterEntityComponent::SelectSkinModule(const SpineSkinModel& model, const ESpineComponent& spineComponent) {
    AbstractSkinProvider& skins = SkinsOf(spineComponent);
    for (ModuleType type : BrokenSelectModuleType) {
        if (type == ModuleType::WashModule) Compose(skins, model.Dirt_Corpys);
        if (type == ModuleType::EliminationCorrosionModule) Compose(skins, model.Corossy);
        if (type == ModuleType::WindShieldModule) Compose(skins, model.Dirt_Window);
    }
}

void ESetterEntityComponent::UpdateSkinsSpine(const SpineSkinModel& model, const ESpineComponent& spineComponent) {
    // Clearing comes first, since composing only adds: this is what drops the dirt, corrosion and
    // window skins. Driver and colour go too, so they are composed again right after.
    SkinsOf(spineComponent).RemoveAll();
    ComposeDriverAndColour(model, spineComponent);
}

}  // namespace game
