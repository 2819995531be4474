#pragma once

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/EChangeDefaultItem.h"
#include "game/SystemCore/Scripts/Core/Entity/EParentElementModel.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarLayout.h"

namespace engine {
class Engine;
class SpriteRenderer;
}  // namespace engine

namespace game {

class EntityBaseModel;
class ESetterEntityComponent;
class EModelChangeComponent;
class ESelectChangeItem;
class ESelectParentElementComponent;
class EScanningBrokenItemListComponent;
class EColorSelectorComponent;
class ECustomizationObjectsComponent;
class EEffectFinalComponent;
class ESpineComponent;

// Builds a whole client car of one layout, as the stations use it:
// - the root with the EntityBaseModel and every car component, registered in the car's EntityCProvider;
// - "SpineModel", the skeletal car (skeleton "Car_1") with its launcher, providers and event table;
// - "DefaultElement", the default view: the parts, the dirt and rust overlays, the scanning targets, the body-kit
//   pieces and the light sweep;
// - one view per station type with the same parts in the same order, the groups of ESelectParentElementComponent
//   and the finish effects.
// At first only the skeletal car shows; every view and group is hidden, and the parts wear the yellow sprites
// until the car is dressed.
class CarBuilder {
public:
    CarBuilder(engine::Engine& engine, const CarLayout& layout) : _engine(engine), _layout(layout) {}

    // The car's root; it lives in the scene being built. Call once.
    engine::GameObject& Build();

private:
    engine::GameObject& Object(const std::string& name, engine::Transform& parent, engine::Vec3 at = {},
                               bool active = true);
    engine::SpriteRenderer& Sprite(const std::string& name, engine::Transform& parent, engine::Vec3 at,
                                   const std::string& sprite, int order);
    // The parts of one view under `view` (moved by `offset`), in the same order in every view; with `group`, each
    // part also becomes one of the group's child elements.
    std::vector<EChangeDefaultItem> BuildParts(engine::Transform& view, EParentElementModel* group,
                                               engine::Vec3 offset = {});
    void AddComponents();
    void BuildSkeleton();
    void BuildDefaultView();
    void BuildOverlays(engine::Transform& view);
    void BuildTargets(engine::Transform& view);
    void BuildBodyKit(engine::Transform& view);
    void BuildSweep(engine::Transform& view, engine::SpriteRenderer& body);
    void BuildStationViews();
    void BuildPartGroups();
    void BuildScanningGroup();
    void BuildWheelGroups();
    void BuildEffects();
    void RegisterComponents();

    engine::Engine& _engine;
    const CarLayout& _layout;
    // Valid during Build only.
    engine::GameObject* _root = nullptr;
    EntityBaseModel* _model = nullptr;
    ESetterEntityComponent* _setter = nullptr;
    EModelChangeComponent* _looks = nullptr;
    ESelectChangeItem* _views = nullptr;
    ESelectParentElementComponent* _groups = nullptr;
    EScanningBrokenItemListComponent* _scanning = nullptr;
    EColorSelectorComponent* _palette = nullptr;
    ECustomizationObjectsComponent* _kit = nullptr;
    EEffectFinalComponent* _effects = nullptr;
    ESpineComponent* _spine = nullptr;
};

}  // namespace game
