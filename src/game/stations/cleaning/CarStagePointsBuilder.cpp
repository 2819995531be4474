/*
 * Prepares a car template's stage points set by set, then has them created. Each set receives a
 * parent object, a region picture for the grid and, apart from rust, a template that builds one
 * point. The body sets lie over the body picture itself, while each station view first gets a new
 * region picture sized in fractions of its main picture. All of this is written into the
 * ECreatStagePointComponent before CreateStagePoints is called, and a missing view or picture
 * throws std::logic_error.
 */
#include "game/stations/cleaning/CarStagePointsBuilder.h"

#include <stdexcept>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"

namespace game {

namespace {

// Points draw over the car's parts (10 to 13) and its overlays (14); dirt sits under the foam.
constexpr int kFoamOrder = 16;
constexpr int kDirtOrder = 15;

// How one kind of point looks and reacts. The strings are held as plain pointers, so they must
// outlive the templates that copy this struct; the literals below do.
struct PointLook {
    const char* name;
    const char* sprite;
    float radius;  // of the trigger, before the stage's scale
    int order;
    // Set for the three foam looks only; it adds a sprite mask in the foam's shape.
    bool mask;
};

constexpr PointLook kBodyFoam{"FoamPoint", "wash_foam", 0.28f, kFoamOrder, true};
constexpr PointLook kWindowFoam{"WindShieldPoint", "wash_foam", 0.32f, kFoamOrder, true};
constexpr PointLook kRadiatorFoam{"RadiatorPoint", "wash_foam", 0.34f, kFoamOrder, true};
constexpr PointLook kBodyDirt{"DirtPoint", "wash_dirt", 0.45f, kDirtOrder, false};
constexpr PointLook kWindowDirt{"WindShieldDirtPoint", "wash_dirt", 0.45f, kDirtOrder, false};
constexpr PointLook kRadiatorDirt{"RadiatorDirtPoint", "wash_dirt", 0.5f, kDirtOrder, false};

EFoamPointComponent& BuildPoint(engine::Engine& engine, engine::Transform& parent, const PointLook& look) {
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Of(engine);
    engine::GameObject& object = engine.CreateGameObject(look.name, &parent);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(catalog.Get(look.sprite));
    renderer.SetSortingOrder(look.order);
    // The point starts out unseen twice over: its colour is ClearCol and its renderer is off.
    // Whatever reveals it has to change both.
    renderer.SetColor(EFoamPointComponent::ClearCol);
    renderer.SetEnabled(false);
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(look.radius);
    auto& point = object.AddComponent<EFoamPointComponent>();
    point.Sr = &renderer;
    // Fetched now and kept on the point, while the renderer starts with the look's own sprite.
    point._stainSprite = catalog.Get("wash_stain");
    if (look.mask) {
        auto& mask = object.AddComponent<engine::SpriteMask>();
        // The mask takes the renderer's sprite, so it covers just the foam's outline. It starts
        // disabled like the renderer, or it would reveal masked drawings before there is foam.
        mask.SetSprite(renderer.Sprite());
        mask.SetEnabled(false);
        point._mask = &mask;
    }
    return point;
}

StagePointTemplate TemplateOf(const PointLook& look) {
    // The look is captured by value, because the returned template is stored in the component and
    // called after this function has ended.
    return [look](engine::Engine& engine, engine::Transform& parent) -> EFoamPointComponent& {
        return BuildPoint(engine, parent, look);
    };
}

engine::Transform& Require(engine::GameObject& car, const std::string& path) {
    engine::Transform* found = car.GetTransform().Find(path);
    if (!found) throw std::logic_error("The car " + car.Name() + " has no " + path + " for its stage points");
    return *found;
}

engine::SpriteRenderer& RequireRenderer(engine::GameObject& car, const std::string& path) {
    auto* renderer = Require(car, path).GetGameObject().GetComponent<engine::SpriteRenderer>();
    // A renderer without a sprite is refused too, since Region reads the sprite's size to place
    // and scale what lies over it.
    if (!renderer || !renderer->Sprite())
        throw std::logic_error("The car " + car.Name() + "'s " + path + " draws nothing");
    return *renderer;
}

// Lays a new picture over an existing one as its sibling, with size and offset given as fractions
// of the existing sprite. Over a 10 by 5 picture, the windshield's size {0.76, 0.8} and offset {0,
// 0.06} give a region of 7.6 by 4, raised by 0.3.
engine::SpriteRenderer& Region(engine::Engine& engine, engine::SpriteRenderer& over, const char* name,
                               const char* sprite, engine::Vec2 size, engine::Vec2 at) {
    engine::Vec2 picture = over.Sprite()->Size();
    engine::Transform& view = *over.GetTransform().Parent();
    engine::GameObject& object = engine.CreateGameObject(name, &view);
    engine::Vec3 base = over.GetTransform().LocalPosition();
    // The offset is measured in the sprite's unscaled size, so the fractions hold for a picture at
    // scale 1. Halving z puts the region between the picture's depth and 0.
    object.GetTransform().SetLocalPosition({base.x + picture.x * at.x, base.y + picture.y * at.y, base.z * 0.5f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteCatalog::Of(engine).Get(sprite));
    renderer.SetSortingOrder(over.SortingOrder());
    engine::Vec2 own = renderer.Sprite()->Size();
    // Dividing by the region sprite's own size makes the result independent of that sprite: to
    // reach 7.6 by 4, a 4 by 2 sprite is scaled by 1.9 and 2.
    object.GetTransform().SetLocalScale({picture.x * size.x / own.x, picture.y * size.y / own.y, 1});
    return renderer;
}

// What the generator needs of one set: its parent, its region pictures and its point template.
struct SetSlots {
    // These are references into the component, so Fill writes straight to its fields. The struct
    // is meant to live only for the call it is passed to.
    engine::WeakRef<engine::GameObject>& parent;
    std::vector<engine::WeakRef<engine::SpriteRenderer>>& regions;
    StagePointTemplate* pointTemplate;  // none for the rust set
};

void Fill(engine::Engine& engine, engine::Transform& view, const char* parentName, engine::SpriteRenderer& region,
          const PointLook* look, const SetSlots& set) {
    // The parent is created directly under the view, which is what makes the set's points pass the
    // view test in CheckCarStagePoints.
    set.parent = &engine.CreateGameObject(parentName, &view);
    set.regions = {&region};
    // Both must be given. Rust passes neither and gets a parent and a region, while its set has no
    // template.
    if (set.pointTemplate && look) *set.pointTemplate = TemplateOf(*look);
}

// A station view's region: a picture laid over the view's main picture, sized and placed in fractions of it.
struct StationRegion {
    const char* view;
    const char* picture;
    const char* name;
    const char* sprite;
    engine::Vec2 size;
    engine::Vec2 at;
    const char* foamParent;
    const char* dirtParent;
};

// The glass is a little narrower and lower than the picture and is shifted up by 6 percent of its
// height; the grille below is centred.
constexpr StationRegion kWindShield{"View_WindShieldModule", "WashCorpus", "WindShieldGlass",  "wash_windshield_glass",
                                    {0.76f, 0.8f},           {0, 0.06f},   "WindShieldPoints", "WindShieldDirtPoints"};
constexpr StationRegion kRadiator{"View_WashRadiatorModule", "RadiatorCorpus",    "RadiatorGrille",
                                  "wash_radiator_grille",    {0.72f, 0.9f},       {0, 0},
                                  "RadiatorFoamPoints",      "RadiatorDirtPoints"};

void LayOutStation(engine::Engine& engine, engine::GameObject& car, const StationRegion& station, const PointLook& foam,
                   const SetSlots& foamSet, const PointLook& dirt, const SetSlots& dirtSet) {
    // Looked up before anything is created, so a station view lacking its picture gains no
    // objects.
    engine::SpriteRenderer& picture = RequireRenderer(car, std::string(station.view) + "/" + station.picture);
    // One region serves both sets of the station, so foam and dirt are laid over the same area.
    engine::SpriteRenderer& region = Region(engine, picture, station.name, station.sprite, station.size, station.at);
    engine::Transform& view = Require(car, station.view);
    Fill(engine, view, station.foamParent, region, &foam, foamSet);
    Fill(engine, view, station.dirtParent, region, &dirt, dirtSet);
}

void LayOutBody(engine::Engine& engine, engine::GameObject& car, ECreatStagePointComponent& p) {
    // The body needs no separate region: the Corpys picture is used as it is for all three sets.
    engine::SpriteRenderer& body = RequireRenderer(car, "DefaultElement/Corpys");
    engine::Transform& view = Require(car, "DefaultElement");
    CarStagePoints& c = p.CurrentStagePoints;
    Fill(engine, view, "FoamPoints", body, &kBodyFoam, {p.FoamParent, c.Foam_Renderers, &p._foamWashPointPrefab});
    Fill(engine, view, "DirtPoints", body, &kBodyDirt, {p.DirtParent, c.Dirt_Renderers, &p._dirtWashPointPrefab});
    Fill(engine, view, "RustPoints", body, nullptr, {p.RustParent, c.Rust_Renderers, nullptr});
}

void LayOutStations(engine::Engine& engine, engine::GameObject& car, ECreatStagePointComponent& p) {
    CarStagePoints& c = p.CurrentStagePoints;
    LayOutStation(engine, car, kWindShield, kWindowFoam,
                  {p.WindShieldParent, c.WindShield_Renders, &p._foamWashWindowPointPrefab}, kWindowDirt,
                  {p.WindShieldDirtParent, c.WindShield_Dirt_Renders, &p._dirtWashWindowPointPrefab});
    LayOutStation(engine, car, kRadiator, kRadiatorFoam,
                  {p.RadiatorFoamParent, c.Radiator_Foam_Renders, &p._foamWashRadiatorPointPrefab}, kRadiatorDirt,
                  {p.RadiatorDirtParent, c.Radiator_Dirt_Renders, &p._dirtWashRadiatorPointPrefab});
}

}  // namespace

ECreatStagePointComponent& BuildCarStagePoints(engine::Engine& engine, engine::GameObject& car) {
    auto* registry = car.GetComponent<EntityCProvider>();
    // Tested before the component is added, so a car without a registry is refused unchanged.
    if (!registry) throw std::logic_error("The car " + car.Name() + " has no EntityCProvider for its stage points");
    auto& points = car.AddComponent<ECreatStagePointComponent>();
    LayOutBody(engine, car, points);
    LayOutStations(engine, car, points);
    using enum CarStagePointTypes;
    // Both layouts come first because they give each of these sets its parent and region. None is
    // left out, as it names no set.
    for (CarStagePointTypes set : {Foam, Dirt, Rust, WindShield, WindShieldDirt, Radiator, RadiatorDirt}) {
        points.CreateStagePoints(set);
    }
    // The holder is listed and its points are not, as CheckCarStagePoints demands. Doing it last
    // keeps a car whose layout threw out of the registry.
    registry->Components.emplace_back(&points);
    return points;
}

}  // namespace game
