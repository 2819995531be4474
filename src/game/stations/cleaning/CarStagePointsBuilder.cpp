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

struct PointLook {
    const char* name;
    const char* sprite;
    float radius;  // of the trigger, before the stage's scale
    int order;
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
    renderer.SetColor(EFoamPointComponent::ClearCol);
    renderer.SetEnabled(false);
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(look.radius);
    auto& point = object.AddComponent<EFoamPointComponent>();
    point.Sr = &renderer;
    point._stainSprite = catalog.Get("wash_stain");
    if (look.mask) {
        auto& mask = object.AddComponent<engine::SpriteMask>();
        mask.SetSprite(renderer.Sprite());
        mask.SetEnabled(false);
        point._mask = &mask;
    }
    return point;
}

StagePointTemplate TemplateOf(const PointLook& look) {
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
    if (!renderer || !renderer->Sprite())
        throw std::logic_error("The car " + car.Name() + "'s " + path + " draws nothing");
    return *renderer;
}

engine::GameObject& Parent(engine::Engine& engine, engine::Transform& view, const char* name) {
    return engine.CreateGameObject(name, &view);
}

// A region picture laid over a station view's main picture, sized and placed in fractions of it.
engine::SpriteRenderer& Region(engine::Engine& engine, engine::SpriteRenderer& over, const char* name,
                               const char* sprite, engine::Vec2 size, engine::Vec2 at) {
    engine::Vec2 picture = over.Sprite()->Size();
    engine::Transform& view = *over.GetTransform().Parent();
    engine::GameObject& object = engine.CreateGameObject(name, &view);
    engine::Vec3 base = over.GetTransform().LocalPosition();
    object.GetTransform().SetLocalPosition({base.x + picture.x * at.x, base.y + picture.y * at.y, base.z * 0.5f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteCatalog::Of(engine).Get(sprite));
    renderer.SetSortingOrder(over.SortingOrder());
    engine::Vec2 own = renderer.Sprite()->Size();
    object.GetTransform().SetLocalScale({picture.x * size.x / own.x, picture.y * size.y / own.y, 1});
    return renderer;
}

void LayOutBody(engine::Engine& engine, engine::GameObject& car, ECreatStagePointComponent& points) {
    engine::SpriteRenderer& body = RequireRenderer(car, "DefaultElement/Corpys");
    engine::Transform& view = Require(car, "DefaultElement");
    points.FoamParent = &Parent(engine, view, "FoamPoints");
    points.DirtParent = &Parent(engine, view, "DirtPoints");
    points.RustParent = &Parent(engine, view, "RustPoints");
    points.CurrentStagePoints.Foam_Renderers = {&body};
    points.CurrentStagePoints.Dirt_Renderers = {&body};
    points.CurrentStagePoints.Rust_Renderers = {&body};
    points._foamWashPointPrefab = TemplateOf(kBodyFoam);
    points._dirtWashPointPrefab = TemplateOf(kBodyDirt);
}

void LayOutWindShield(engine::Engine& engine, engine::GameObject& car, ECreatStagePointComponent& points) {
    engine::SpriteRenderer& front = RequireRenderer(car, "View_WindShieldModule/WashCorpus");
    engine::SpriteRenderer& glass =
        Region(engine, front, "WindShieldGlass", "wash_windshield_glass", {0.76f, 0.8f}, {0, 0.06f});
    engine::Transform& view = Require(car, "View_WindShieldModule");
    points.WindShieldParent = &Parent(engine, view, "WindShieldPoints");
    points.WindShieldDirtParent = &Parent(engine, view, "WindShieldDirtPoints");
    points.CurrentStagePoints.WindShield_Renders = {&glass};
    points.CurrentStagePoints.WindShield_Dirt_Renders = {&glass};
    points._foamWashWindowPointPrefab = TemplateOf(kWindowFoam);
    points._dirtWashWindowPointPrefab = TemplateOf(kWindowDirt);
}

void LayOutRadiator(engine::Engine& engine, engine::GameObject& car, ECreatStagePointComponent& points) {
    engine::SpriteRenderer& picture = RequireRenderer(car, "View_WashRadiatorModule/RadiatorCorpus");
    engine::SpriteRenderer& grille =
        Region(engine, picture, "RadiatorGrille", "wash_radiator_grille", {0.72f, 0.9f}, {0, 0});
    engine::Transform& view = Require(car, "View_WashRadiatorModule");
    points.RadiatorFoamParent = &Parent(engine, view, "RadiatorFoamPoints");
    points.RadiatorDirtParent = &Parent(engine, view, "RadiatorDirtPoints");
    points.CurrentStagePoints.Radiator_Foam_Renders = {&grille};
    points.CurrentStagePoints.Radiator_Dirt_Renders = {&grille};
    points._foamWashRadiatorPointPrefab = TemplateOf(kRadiatorFoam);
    points._dirtWashRadiatorPointPrefab = TemplateOf(kRadiatorDirt);
}

}  // namespace

ECreatStagePointComponent& BuildCarStagePoints(engine::Engine& engine, engine::GameObject& car) {
    auto* registry = car.GetComponent<EntityCProvider>();
    if (!registry) throw std::logic_error("The car " + car.Name() + " has no EntityCProvider for its stage points");
    auto& points = car.AddComponent<ECreatStagePointComponent>();
    LayOutBody(engine, car, points);
    LayOutWindShield(engine, car, points);
    LayOutRadiator(engine, car, points);
    using enum CarStagePointTypes;
    for (CarStagePointTypes set : {Foam, Dirt, Rust, WindShield, WindShieldDirt, Radiator, RadiatorDirt}) {
        points.CreateStagePoints(set);
    }
    registry->Components.emplace_back(&points);
    return points;
}

}  // namespace game
