/*
 * Builds the air-gun targets, the radiator picture and the wipers of a car template and wires each
 * set into its component. BuildCarWashLooks finds the car's EntityCProvider, runs the three
 * builders, then lists their components there. The builders place their objects by the grille and
 * the glass, which must already be on the car and are found by path; a missing one ends the build
 * with an exception. BuildAirGunItem is handed to the target component as a function, the maker of
 * its targets.
 */
#include "game/stations/cleaning/CarWashLooksBuilder.h"

#include <stdexcept>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/insects_SkeletonDataEvents.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/stations/cleaning/ECreatAirGunItemComponent.h"
#include "game/stations/cleaning/ERadiatorAnimationComponent.h"
#include "game/stations/cleaning/EWiperAnimationComponent.h"
#include "game/stations/tools/ToolBuilding.h"

namespace game {

namespace {

using B = ToolBuilding;

// The radiator's picture covers the car's parts (10 to 13) in its view; its light, the stage points (16) and the
// targets draw over it.
constexpr int kRadiatorOrder = 14;
// Between the radiator's picture (14) and the stage points (16), so the light passes over the
// radiator but under the foam and dirt.
constexpr int kLightOrder = 15;
constexpr int kTargetOrder = 18;
constexpr int kWiperOrder = 17;
// Less than half of kTargetSpacing, so neighbouring triggers stay apart at scale 1: two radii take
// 0.6 of the 0.75 between centres.
constexpr float kTargetRadius = 0.3f;
// The grid spacing of the targets: the radiator views are drawn at the car's own size, where the component's
// default spacing would leave no target on the grille.
constexpr float kTargetSpacing = 0.75f;

// Keeps a leaf's picture and its burst colour in one row, so that the two lists filled from it
// cannot fall out of step.
struct LeafLook {
    const char* sprite;
    engine::Color burst;
};

constexpr LeafLook kLeaves[] = {
    {"wash_leaf_1", {0.35f, 0.65f, 0.25f, 1}},
    {"wash_leaf_2", {0.8f, 0.63f, 0.2f, 1}},
    {"wash_leaf_3", {0.7f, 0.36f, 0.16f, 1}},
};

engine::Transform& Require(engine::GameObject& car, const std::string& path) {
    engine::Transform* found = car.GetTransform().Find(path);
    if (!found) throw std::logic_error("The car " + car.Name() + " has no " + path + " for its wash looks");
    return *found;
}

// Two different failures: Require throws when the path leads nowhere, this one when the object is
// there but has no SpriteRenderer.
engine::SpriteRenderer& RequireRenderer(engine::GameObject& car, const std::string& path) {
    auto* renderer = Require(car, path).GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer) throw std::logic_error("The car " + car.Name() + "'s " + path + " draws nothing");
    return *renderer;
}

// An object under `region`'s parent where `region` is, at its size.
engine::GameObject& Over(engine::Engine& engine, const engine::SpriteRenderer& region, const char* name) {
    // A sibling of `region` shares its parent's space, so the local position and scale can be
    // copied as they are. The region must have a parent; rotation is not copied.
    engine::GameObject& object = B::Object(engine, name, *region.GetTransform().Parent());
    object.GetTransform().SetLocalPosition(region.GetTransform().LocalPosition());
    object.GetTransform().SetLocalScale(region.GetTransform().LocalScale());
    return object;
}

ECreatAirGunItemComponent& BuildTargets(engine::Engine& engine, engine::GameObject& car) {
    engine::SpriteRenderer& grille = RequireRenderer(car, "View_WashRadiatorModule/RadiatorGrille");
    auto& items = car.AddComponent<ECreatAirGunItemComponent>();
    items.Item_Renderers = {&grille};
    items.ItemParent = &B::Object(engine, "AirGunItems", Require(car, "View_WashRadiatorModule"));
    items._airGunItemPointPrefab = &BuildAirGunItem;
    items._itemPointRadius = kTargetSpacing;
    // Takes no arguments and works from the component's own fields, so the grille, the parent, the
    // maker and the spacing must be set before it.
    items.CreateStagePoints();
    return items;
}

ERadiatorAnimationComponent& BuildRadiator(engine::Engine& engine, engine::GameObject& car) {
    engine::SpriteRenderer& grille = RequireRenderer(car, "View_WashRadiatorModule/RadiatorGrille");
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Of(engine);
    auto& look = car.AddComponent<ERadiatorAnimationComponent>();
    // The order matters: the dirty picture is first and the clean one second, and CheckRadiator
    // accepts exactly two.
    look._radiatorSprite = {catalog.Get("wash_radiator_dirty"), catalog.Get("wash_radiator_clean")};
    engine::GameObject& radiator = Over(engine, grille, "Radiator");
    engine::SpriteRenderer& picture = B::Picture(engine, radiator, "wash_radiator_dirty", kRadiatorOrder);
    auto& mask = radiator.AddComponent<engine::SpriteMask>();
    // The mask takes the shape of the radiator's own picture, so the band, visible only inside it,
    // cannot show beyond the radiator while it travels from edge to edge.
    mask.SetSprite(picture.Sprite());
    mask.SetEnabled(false);
    // The band crosses the radiator from just off its left edge to just off its right edge.
    engine::GameObject& start = B::Object(engine, "LightStart", radiator.GetTransform(), {-0.65f, 0, 0});
    // The points and the light are children of the radiator, so their offsets scale with it: at a
    // grille scale of 2 across, 0.65 lies 1.3 from the centre in the view's units.
    engine::GameObject& end = B::Object(engine, "LightEnd", radiator.GetTransform(), {0.65f, 0, 0});
    engine::GameObject& light = B::Object(engine, "RadiatorLight", radiator.GetTransform(), {-0.65f, 0, 0});
    engine::SpriteRenderer& band = B::Picture(engine, light, "wash_radiator_light", kLightOrder);
    band.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInside);
    look._radiator = &picture;
    look._mask = &mask;
    look._lightTrans = &light.GetTransform();
    look._startLightPoint = &start.GetTransform();
    look._endLightPoint = &end.GetTransform();
    return look;
}

engine::GameObject& Wiper(engine::Engine& engine, engine::Transform& view, const char* name, engine::Vec3 at,
                          float length) {
    engine::GameObject& wiper = B::Object(engine, name, view, at);
    engine::SpriteRenderer& blade = B::Picture(engine, wiper, "wash_wiper", kWiperOrder);
    // Only the x scale changes, so a longer wiper does not become a thicker one.
    blade.GetTransform().SetLocalScale({length, 1, 1});
    return wiper;
}

// Both wipers lie along the glass's foot, pointing right, and swing up over it.
EWiperAnimationComponent& BuildWipers(engine::Engine& engine, engine::GameObject& car) {
    engine::SpriteRenderer& glass = RequireRenderer(car, "View_WindShieldModule/WindShieldGlass");
    engine::Transform& view = Require(car, "View_WindShieldModule");
    engine::Vec3 centre = glass.GetTransform().LocalPosition();
    // The glass must already have its sprite here, since the wipers are measured from the sprite's
    // size times the local scale.
    engine::Vec2 size = glass.Sprite()->Size();
    engine::Vec3 scale = glass.GetTransform().LocalScale();
    float width = size.x * scale.x;
    // For a glass 4 wide and 2 high at scale 1, centred on 0, the foot is at -0.84, a little above
    // the lower edge at -1.
    float foot = centre.y - size.y * scale.y * 0.42f;
    auto& wipers = car.AddComponent<EWiperAnimationComponent>();
    // With that width of 4 the wipers start at x -1.52 and 0.08 and get a length scale of 1.6. The
    // left start plus the length, -0.38 + 0.4 of the width, gives the right start at 0.02, so
    // blades one unit long at scale 1 lie end to end.
    wipers._wiperLeft = &Wiper(engine, view, "WiperLeft", {centre.x - width * 0.38f, foot, 0}, width * 0.4f);
    wipers._wiperRight = &Wiper(engine, view, "WiperRight", {centre.x + width * 0.02f, foot, 0}, width * 0.4f);
    engine::GameObject& spray = B::Object(engine, "WiperSpray", view, {centre.x, centre.y, 0});
    wipers._effects = {&B::Particles(engine, spray.GetTransform(), "Spray", {0.75f, 0.9f, 1, 0.9f}, false)};
    wipers._mediaAngle = 140;
    return wipers;
}

}  // namespace

EAirGunItemComponent& BuildAirGunItem(engine::Engine& engine, engine::Transform& parent) {
    // The number is the parent's child count before this target joins it, so under an empty parent
    // the names run AirGunItem_0, AirGunItem_1 and so on.
    std::string name = "AirGunItem_" + std::to_string(parent.ChildCount());
    engine::GameObject& object = B::Object(engine, name, parent);
    auto& touch = object.AddComponent<engine::CircleCollider2D>();
    touch.SetIsTrigger(true);
    touch.SetRadius(kTargetRadius);
    auto& item = object.AddComponent<EAirGunItemComponent>();
    engine::SpriteRenderer& leaf = B::Picture(engine, object, kLeaves[0].sprite, kTargetOrder);
    // The leaf starts invisible; SetVisuals chooses its picture but not its colour, and
    // ColorFade(true) brings it to opaque white.
    leaf.SetColor(EAirGunItemComponent::ClearCol);
    item.Sr = &leaf;
    // Each turn adds one picture and one burst, which keeps their indices equal: the index
    // SetVisuals draws for the picture also selects the burst in BlowAway.
    for (const LeafLook& look : kLeaves) {
        item._spriteLeauf.push_back(engine::SpriteCatalog::Of(engine).Get(look.sprite));
        engine::ParticleSystem& burst = B::Particles(engine, object.GetTransform(), "Burst", look.burst, false);
        burst.SetSortingOrder(kTargetOrder + 1);
        item._effectLeauf.emplace_back(&burst);
    }
    SkeletonRig insect = BuildSkeletonRig(engine, "Insect", &object.GetTransform(), "insects");
    // BlowAway only starts the Fire animation; how the insect dies after it comes from this event
    // table.
    insect.AddEventTable<SpineCustom::Core::Provider::Event::insects_SkeletonDataEvents>();
    insect.World->SetSortingOrder(kTargetOrder);
    // Hidden until SetVisuals draws an insect and switches it on.
    insect.Object->SetActive(false);
    item._launcherSkeletonAnimation = insect.Launcher;
    return item;
}

// The provider is looked up first, so a car without one is refused before anything is added to it.
// The components are listed only after all three builders have succeeded, so an exception from a
// builder leaves no new entries in the list.
void BuildCarWashLooks(engine::Engine& engine, engine::GameObject& car) {
    auto* registry = car.GetComponent<EntityCProvider>();
    if (!registry) throw std::logic_error("The car " + car.Name() + " has no EntityCProvider for its wash looks");
    ECreatAirGunItemComponent& targets = BuildTargets(engine, car);
    ERadiatorAnimationComponent& radiator = BuildRadiator(engine, car);
    EWiperAnimationComponent& wipers = BuildWipers(engine, car);
    registry->Components.emplace_back(&targets);
    registry->Components.emplace_back(&radiator);
    registry->Components.emplace_back(&wipers);
}

}  // namespace game
