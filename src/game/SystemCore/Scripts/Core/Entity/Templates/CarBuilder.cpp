/*
 * Assembles one complete car under a new root object from a CarLayout. Build first attaches the
 * components and keeps pointers to them in the builder; the later steps create objects beneath the
 * root and hand them to those components. One table of parts feeds the default view as well as the
 * station views, so a part has the same index wherever it appears. The steps feed one another: the
 * scanning targets are placed from the default view's parts, and the scanning group is later made
 * from those targets. The layout is read throughout and never changed.
 */
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarBuilder.h"

#include "engine/Core/Engine.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Car_1_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/SystemCore/Scripts/Core/Entity/AnimationProviderComponenent.h"
#include "game/SystemCore/Scripts/Core/Entity/EColorSelectorComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/stations/bodywork/derust/RustPointsBuilder.h"
#include "game/stations/bodywork/paint/PaintCarPartsBuilder.h"
#include "game/stations/bodywork/puzzle/PuzzleCarPartsBuilder.h"
#include "game/stations/cleaning/CarMicrobesBuilder.h"
#include "game/stations/cleaning/CarStagePointsBuilder.h"
#include "game/stations/cleaning/CarWashLooksBuilder.h"
#include "game/stations/mechanical/engine/EngineCarPartsBuilder.h"
#include "game/stations/mechanical/engine/EngineFillersBuilder.h"
#include "game/stations/mechanical/inflation/InflationCarPartsBuilder.h"
#include "game/stations/mechanical/wheel/WheelCarPartsBuilder.h"

namespace game {

namespace {

// The car skeleton every car type shares; its skin categories Car_1 to Car_5 hold each car type's colours.
constexpr const char* kCarSkeleton = "Car_1";
// The scanner's reach on screen follows from this depth: sqrt(10.1² - 10²) is about 1.42 units.
// Small changes matter: at 9.5 it would be about 3.4, and beyond 10.1 no target could be reached.
constexpr float kTargetsDepth = 10;
// The colour a template wears until the generation dresses it.
constexpr const char* kSceneColour = "yellow";

// One row of the part table that all car types share. The row holds fractions and a sprite suffix,
// and the CarLayout turns them into positions and catalogue names.
struct PartLayout {
    EntityItemType item;
    const char* sprite;  // after "car_<tag>_"; the body's is coloured
    float x, y;          // on the body, in fractions of its size
    // The sorting order; 11 is the gap kept free above the body's 10.
    int order;
    std::vector<ModuleType> stations;
    bool particle;  // its broken look is a smoke effect
};

// In the order of every view and of the default group's child elements: the stations take child 0 for the body,
// 2 for the right wheel and 3 for the left wheel (the move-in spins them, the inflation station hides one). Nothing
// sorts just above the body: the paint and derust layers lie there.
const std::vector<PartLayout>& PartLayouts() {
    using enum ModuleType;
    // Built on the first call and then shared, so the references handed out stay valid. With the
    // passenger body of 2.6 by 1.0 the window lands at (0.312, 0.28), and a y of -0.5 centres a
    // wheel on the body's lower edge.
    static const std::vector<PartLayout> parts = {
        {EntityItemType::Corpys,
         "body",
         0,
         0,
         10,
         {WashModule, DerustModule, PaintModule, EliminationCorrosionModule},
         false},
        {EntityItemType::Window, "window", 0.12f, 0.28f, 12, {WindShieldModule}, false},
        {EntityItemType::Wheel_right, "wheel", 0.30f, -0.5f, 13, {RemoveModule, InflatingModule}, false},
        {EntityItemType::Wheel_left, "wheel", -0.30f, -0.5f, 13, {RemoveModule, InflatingModule}, false},
        {EntityItemType::Radiator, "radiator", 0.44f, -0.12f, 12, {WashRadiatorModule}, false},
        {EntityItemType::Engine, "engine", 0.28f, 0.05f, 12, {EngineModule}, true},
        {EntityItemType::Left_light, "light", 0.48f, 0.08f, 12, {PuzzleModule}, false},
        {EntityItemType::Right_light, "light", -0.48f, 0.08f, 12, {PuzzleModule}, false},
    };
    return parts;
}

// The body alone gets a colour in its name: for the tag "passenger" it gives
// "car_passenger_yellow_body", while the window gives "car_passenger_window". Both wheels share
// one sprite, and so do both lights.
std::string PartSprite(const CarLayout& layout, const PartLayout& part) {
    std::string suffix = part.sprite;
    return layout.Sprite(suffix == "body" ? std::string(kSceneColour) + "_body" : suffix);
}

// At 12 particles a second living 1.2 seconds, about 14 are in the air at once, each rising just
// under one unit. Order 16 puts the smoke above the parts, overlays and body kit, but below the
// sweep light at 17.
engine::ParticleSystem& Smoke(engine::GameObject& object) {
    auto& smoke = object.AddComponent<engine::ParticleSystem>();
    smoke.StartColor =
        engine::ParticleColor(engine::Color{0.3f, 0.3f, 0.3f, 0.8f}, engine::Color{0.6f, 0.6f, 0.6f, 0.5f});
    smoke.StartLifetime = 1.2f;
    smoke.StartSpeed = 0.8f;
    smoke.StartSize = 0.25f;
    smoke.RateOverTime = 12;
    smoke.Angle = 15;
    smoke.SetSortingOrder(16);
    return smoke;
}

}  // namespace

// AddComponents must come first, because the following steps write through the pointers it sets.
// BuildDefaultView must precede BuildScanningGroup, which walks the targets made there.
engine::GameObject& CarBuilder::Build() {
    _root = &_engine.CreateGameObject(_layout.TemplateName);
    AddComponents();
    BuildSkeleton();
    BuildDefaultView();
    BuildStationViews();
    BuildPartGroups();
    BuildScanningGroup();
    BuildWheelGroups();
    BuildEffects();
    RegisterComponents();
    // The builders from here on are free functions that receive the root instead of the private
    // pointers, so they run once the components are attached and registered.
    BuildWheelCarParts(_engine, *_root, _layout);
    BuildPaintProgressPoints(*_root);
    BuildRustPoints(*_root);
    BuildInflationCarParts(_engine, *_root, _layout);
    BuildCarStagePoints(_engine, *_root);
    BuildCarMicrobes(_engine, *_root);
    BuildCarWashLooks(_engine, *_root);
    BuildEngineCarParts(_engine, *_root);
    BuildPuzzleCarParts(_engine, *_root, _layout);
    BuildEngineFillers(_engine, *_root);
    return *_root;
}

// The position is local to the parent. Switching the object off hides whatever is later built
// beneath it, which is how whole views start hidden.
engine::GameObject& CarBuilder::Object(const std::string& name, engine::Transform& parent, engine::Vec3 at,
                                       bool active) {
    engine::GameObject& object = _engine.CreateGameObject(name, &parent);
    object.GetTransform().SetLocalPosition(at);
    object.SetActive(active);
    return object;
}

// The sprite is a full catalogue name, so callers add the car's prefix themselves through the
// layout where one is needed. The object is reached through the returned renderer.
engine::SpriteRenderer& CarBuilder::Sprite(const std::string& name, engine::Transform& parent, engine::Vec3 at,
                                           const std::string& sprite, int order) {
    auto& renderer = Object(name, parent, at).AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteCatalog::Of(_engine).Get(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

// Creates the components and the links between them. Lists such as the views and targets are still
// empty here; the links point at the components, so what later steps add is seen through them.
void CarBuilder::AddComponents() {
    _model = &_root->AddComponent<EntityBaseModel>();
    _model->EntityType = _layout.Type;
    _model->AnimationCProvider = &_root->AddComponent<AnimationProviderComponenent>();
    _setter = &_root->AddComponent<ESetterEntityComponent>();
    _setter->EntityParent = _model;
    _looks = &_root->AddComponent<EModelChangeComponent>();
    _views = &_root->AddComponent<ESelectChangeItem>();
    _looks->_changeItem = _views;
    _groups = &_root->AddComponent<ESelectParentElementComponent>();
    _scanning = &_root->AddComponent<EScanningBrokenItemListComponent>();
    _scanning->CountBroken = _layout.CountBroken;
    _palette = &_root->AddComponent<EColorSelectorComponent>();
    _kit = &_root->AddComponent<ECustomizationObjectsComponent>();
    _effects = &_root->AddComponent<EEffectFinalComponent>();
    _spine = &_root->AddComponent<ESpineComponent>();
}

// The links run both ways: the event table gets the spine component, and that component gets the
// launcher. This needs _spine and _groups to be set already. Order 10 equals the body part's, so
// the skeleton sorts level with it.
void CarBuilder::BuildSkeleton() {
    SkeletonRig rig = BuildSkeletonRig(_engine, "SpineModel", &_root->GetTransform(), kCarSkeleton);
    float scale = _layout.SkeletonScale;
    rig.Object->GetTransform().SetLocalScale({scale, scale, 1});
    rig.World->SetSortingOrder(10);
    rig.AddEventTable<SpineCustom::Core::Provider::Event::Car_1_SkeletonDataEvents>()._spineComponent = _spine;
    _spine->LauncherAnimation = rig.Launcher;
    _groups->SpineModel = rig.Object;
}

// The index of an item, its row in PartLayouts and its child id in the group are the same number:
// body 0, window 1, right wheel 2, left wheel 3, up to the right light at 7.
std::vector<EChangeDefaultItem> CarBuilder::BuildParts(engine::Transform& view, EParentElementModel* group,
                                                       engine::Vec3 offset) {
    std::vector<EChangeDefaultItem> items;
    for (const PartLayout& part : PartLayouts()) {
        std::string name = engine::EnumName(part.item);
        engine::SpriteRenderer& renderer =
            Sprite(name, view, _layout.On(part.x, part.y) + offset, PartSprite(_layout, part), part.order);
        EChangeDefaultItem item;
        item.TypeSelectModule = part.stations;
        item.ItemType = part.item;
        item.ItemObject = &renderer.GetGameObject();
        item.ItemSprite = &renderer;
        // Keeps the starting sprite apart from the renderer, so it is still known after the
        // renderer shows another one.
        item.DefaultSprite = renderer.Sprite();
        item.IsUsedParticle = part.particle;
        // The smoke hangs under its part, so it moves with it, and starts switched off. Parts
        // without smoke leave ParticleEffects at its default, which IsUsedParticle tells apart.
        if (part.particle)
            item.ParticleEffects = &Smoke(Object("Smoke", renderer.GetGameObject().GetTransform(), {}, false));
        // The id is the item count before the push below; swapping the two lines would shift every
        // id by one.
        if (group) group->ChildElements.push_back({static_cast<int>(items.size()), &renderer.GetGameObject()});
        items.push_back(item);
    }
    return items;
}

void CarBuilder::BuildDefaultView() {
    engine::GameObject& view = Object("DefaultElement", _root->GetTransform(), {}, false);
    _groups->DefaultElement.ParentObject = &view;
    _looks->DefaultElement.ParentObject = &view;
    // The parts have to exist before the calls below: BuildTargets searches this list, and
    // BuildSweep takes its first item as the body, which holds while Corpys stays the table's
    // first row.
    _looks->DefaultElement.DefaultItems = BuildParts(view.GetTransform(), &_groups->DefaultElement);
    BuildOverlays(view.GetTransform());
    BuildTargets(view.GetTransform());
    BuildBodyKit(view.GetTransform());
    BuildSweep(view.GetTransform(), *_looks->DefaultElement.DefaultItems.front().ItemSprite.Get());
}

// The overlays stay off until the dressing shows them for a broken body wash or corrosion station.
void CarBuilder::BuildOverlays(engine::Transform& view) {
    // Order 14 covers the parts, which end at 13, and stays below the body kit at 15. The renderer
    // is disabled here, not the object, so showing an overlay means enabling its renderer.
    engine::SpriteRenderer& dirt = Sprite("DirtOverlay", view, {}, _layout.Sprite("overlay_dirt"), 14);
    dirt.SetEnabled(false);
    _setter->_visualDirt = &dirt;
    engine::SpriteRenderer& rust = Sprite("RustOverlay", view, {}, _layout.Sprite("overlay_rust"), 14);
    rust.SetEnabled(false);
    _setter->_visualRust = &rust;
}

// Each target sits on its part; its broken mark and its found-part object stay hidden until the scanning needs
// them. The targets stand 10 units behind the car: the scanner, at depth 0, reaches 10.1 units, so it finds a
// target from about 1.4 units away in the plane of the screen.
void CarBuilder::BuildTargets(engine::Transform& view) {
    engine::GameObject& targets = Object("Targets", view, {0, 0, kTargetsDepth});
    for (const CarLayout::Target& wanted : _layout.Targets) {
        const EChangeDefaultItem* part = nullptr;
        // Takes the first part of the wanted type. Several stations may name the same part: the
        // wash, derust, corrosion and paint targets all land on the body's centre.
        for (const EChangeDefaultItem& item : _looks->DefaultElement.DefaultItems) {
            if (item.ItemType == wanted.Item && !part) part = &item;
        }
        // The local position can be copied because the parts and the targets' parent share the
        // same x and y origin; the depth comes from that parent. A target without a matching part
        // falls back to the centre.
        engine::Vec3 at = part ? part->ItemObject.Get()->GetTransform().LocalPosition() : engine::Vec3{};
        // The id is the target's index in Parts, and BuildScanningGroup reuses it for the matching
        // highlight.
        int id = static_cast<int>(_scanning->Parts.size());
        engine::GameObject& target = Object("Target_" + engine::EnumName(wanted.Station), targets.GetTransform(), at);
        ETargetScanningModel model;
        model.ItemType = wanted.Item;
        model.ChangeType = wanted.Change;
        model.ModuleType = wanted.Station;
        model.Id = id;
        model.TargetPart = &target;
        model.BrokenSprite = &Sprite("Broken", target.GetTransform(), {0, 0.25f, 0}, "car_scan_broken", 20);
        model.BrokenSprite->GetGameObject().SetActive(false);
        model.CompliteSprite = &Sprite("Complite", target.GetTransform(), {}, "car_scan_found", 21);
        model.CompliteSprite->GetGameObject().SetActive(false);
        _scanning->Parts.push_back(model);
    }
}

// Lists the components in the provider that the model points to. The model itself and the
// animation provider are not in the list; the latter is reached through the model's own field.
void CarBuilder::RegisterComponents() {
    auto& provider = _root->AddComponent<EntityCProvider>();
    _model->ComponentProvider = &provider;
    provider.Components = {_setter, _looks, _views, _groups, _scanning, _palette, _kit, _effects, _spine};
}

}  // namespace game
