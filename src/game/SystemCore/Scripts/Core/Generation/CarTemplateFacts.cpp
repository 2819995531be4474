/*
 * Builds a car template for inspection and collects what the dressing relies on into one plain
 * record. ReadCarTemplateFacts runs the probe and finds the car on the root; ReadFacts then goes
 * through the car's registered components and copies out targets, kit types, default children and
 * the skeleton. A root that is no car is rejected with an exception, while an absent component is
 * only written into MissingComponents, so one reading can report several gaps at once.
 */
#include "game/SystemCore/Scripts/Core/Generation/CarTemplateFacts.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinAnimationProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinGraphicProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/EColorSelectorComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Generation/ConfigValue.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/TemplateProbe.h"

namespace game {

namespace {

// The car registers the components of its provider's list, so only those count.
template <class T>
T* Registered(const EntityBaseModel& car) {
    const EntityCProvider* provider = car.ComponentProvider.Get();
    if (!provider) return nullptr;
    for (const auto& ref : provider->Components) {
        // The cast of an empty reference gives null, so such an entry is passed over. The first
        // component of the type wins if the list holds several.
        if (auto* component = dynamic_cast<T*>(ref.Get())) return component;
    }
    return nullptr;
}

// Looks a component up like Registered, but notes its name as missing when there is none. Callers
// still have to test the result for null.
template <class T>
T* Need(const EntityBaseModel& car, CarTemplateFacts& facts, const char* name) {
    T* component = Registered<T>(car);
    if (!component) facts.MissingComponents.push_back(name);
    return component;
}

// Reaches the skeleton data through launcher, skin provider and root skeleton. The provider may be
// the world kind or the UI kind, so both are tried, and a gap anywhere along the chain gives null
// instead of an exception.
engine::SkeletonDataPtr SkeletonOf(const ESpineComponent& spine) {
    const LauncherSkeletonAnimation* launcher = spine.LauncherAnimation.Get();
    const AbstractSkinProvider* skins = launcher ? launcher->SkinProvider.Get() : nullptr;
    if (auto* world = dynamic_cast<const SkinAnimationProvider*>(skins)) {
        if (const engine::SkeletonAnimation* skeleton = world->RootSkeleton.Get()) return skeleton->SkeletonDataAsset;
    }
    if (auto* ui = dynamic_cast<const SkinGraphicProvider*>(skins)) {
        if (const engine::SkeletonGraphic* skeleton = ui->RootSkeleton.Get()) return skeleton->SkeletonDataAsset;
    }
    return nullptr;
}

// The default-view part whose object `element` is; none without one.
std::optional<EntityItemType> PartOf(const engine::GameObject* element, const EModelChangeComponent* looks) {
    // Without a looks component there is no default view to search, so the element counts as no
    // part.
    if (!element || !looks) return std::nullopt;
    for (const EChangeDefaultItem& item : looks->DefaultElement.DefaultItems) {
        if (item.ItemObject.Get() == element) return item.ItemType;
    }
    return std::nullopt;
}

void ReadDefaultChildren(const ESelectParentElementComponent& groups, const EModelChangeComponent* looks,
                         CarTemplateFacts& facts) {
    // Set even when the child list is empty, which tells a car with an empty group from a car with
    // no group component.
    facts.HasGroups = true;
    for (const EElementList& child : groups.DefaultElement.ChildElements) {
        const engine::GameObject* element = child.Element.Get();
        // An empty element reference counts as having no sprite.
        bool sprite = element && element->GetComponent<engine::SpriteRenderer>();
        // An entry is added for each child, even one that matches no part, so positions here stay
        // equal to positions in ChildElements.
        facts.DefaultChildren.push_back({PartOf(element, looks), sprite});
    }
}

void ReadFacts(const EntityBaseModel& car, CarTemplateFacts& facts) {
    facts.EntityType = car.EntityType;
    auto* setter = Need<ESetterEntityComponent>(car, facts, "ESetterEntityComponent");
    // The setter dresses whatever car it points at, so it must point at this one; a null or
    // different parent is recorded as a gap of its own.
    if (setter && setter->EntityParent.Get() != &car) {
        facts.MissingComponents.push_back("ESetterEntityComponent.EntityParent");
    }
    if (auto* scanning = Need<EScanningBrokenItemListComponent>(car, facts, "EScanningBrokenItemListComponent")) {
        for (const ETargetScanningModel& part : scanning->Parts) {
            // Kept in Parts order because a car's broken ids are used as indices into Parts.
            facts.Targets.push_back({part.ModuleType, part.Id, part.ItemType, part.ChangeType});
        }
        facts.CountBroken = scanning->CountBroken;
    }
    auto* looks = Need<EModelChangeComponent>(car, facts, "EModelChangeComponent");
    // Uses Registered and not Need, because a car may lack groups without that counting as a gap.
    // The looks pointer may be null here.
    if (auto* groups = Registered<ESelectParentElementComponent>(car)) ReadDefaultChildren(*groups, looks, facts);
    // Only the presence of this component matters, so the result is dropped.
    Need<EColorSelectorComponent>(car, facts, "EColorSelectorComponent");
    if (auto* kit = Need<ECustomizationObjectsComponent>(car, facts, "ECustomizationObjectsComponent")) {
        for (const CustomizationObject& piece : kit->CustomizationObjects) facts.KitTypes.push_back(piece.KitType);
    }
    if (auto* spine = Need<ESpineComponent>(car, facts, "ESpineComponent")) {
        facts.Skeleton = SkeletonOf(*spine);
        // The component alone is not enough: without skeleton data there is nothing to compose
        // skins on.
        if (!facts.Skeleton)
            facts.MissingComponents.push_back("ESpineComponent.LauncherAnimation (skins on skeleton data)");
    }
}

}  // namespace

// For targets of types WashModule, PaintModule and WashModule, asking for WashModule gives 2 and
// asking for EngineModule gives 0.
int CarTemplateFacts::TargetsOf(ModuleType type) const {
    return static_cast<int>(
        std::count_if(Targets.begin(), Targets.end(), [type](const Target& t) { return t.Type == type; }));
}

CarTemplateFacts ReadCarTemplateFacts(const std::string& pointer, const std::string& name) {
    CarTemplateFacts facts;
    facts.Name = name;
    // The facts are filled inside the callback, while the probed copy is at hand; the exception
    // for a root without a car leaves through the probe.
    ProbeTemplate(pointer, name, [&](engine::GameObject& root) {
        const EntityBaseModel* car = root.GetComponent<EntityBaseModel>();
        if (!car) RejectConfig(pointer, "the root of the template \"" + name + "\" has no EntityBaseModel");
        ReadFacts(*car, facts);
    });
    return facts;
}

}  // namespace game
