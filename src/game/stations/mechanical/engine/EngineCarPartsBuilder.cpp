/*
 * Builds the close-up engine inside a car's engine view: the bay picture, the gear slots and the
 * dust puffs. BuildEngineCarParts tests for the registry and the view before it creates anything,
 * so a refused car is left unchanged. The bay comes before the puffs because they are laid over
 * its renderer, and BuildSmokePuff is handed to the smoke component as the function that makes
 * each one. Both controlling components sit on the car's root, while the objects they control sit
 * under the view.
 */
#include "game/stations/mechanical/engine/EngineCarPartsBuilder.h"

#include <stdexcept>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/engine/ECreatSmokeAirGunComponent.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EGearComponent.h"
#include "game/stations/mechanical/engine/ESmokeEngineComponent.h"
#include "game/stations/mechanical/engine/EngineStationGeometry.h"

namespace game {

namespace {

using Build = MechanicalBuilding;
using Geometry = EngineStationGeometry;

engine::Transform& RequireView(engine::GameObject& car) {
    engine::Transform* view = car.GetTransform().Find("View_EngineModule");
    if (!view) throw std::logic_error("The car " + car.Name() + " has no View_EngineModule for its gear set");
    return *view;
}

// Slot 2 gives mech_gear_2, mech_gear_2_broken, mech_gear_2_outline and mech_gear_2_conveyor, in
// that order. BuildSlot relies on entry 0 being the working look.
std::array<const engine::Sprite*, 4> GearLooks(engine::Engine& engine, int slot) {
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Of(engine);
    std::string base = "mech_gear_" + std::to_string(slot);
    return {catalog.Get(base), catalog.Get(base + "_broken"), catalog.Get(base + "_outline"),
            catalog.Get(base + "_conveyor")};
}

GearInfo BuildSlot(engine::Engine& engine, engine::Transform& gears, int k) {
    const Geometry::Slot& place = Geometry::kGearSlots[static_cast<size_t>(k)];
    engine::GameObject& slot = Build::Object(engine, "Slot_" + std::to_string(k), gears, place.At);
    std::array<const engine::Sprite*, 4> looks = GearLooks(engine, k);
    engine::GameObject& object = Build::Object(engine, "Gear", slot.GetTransform());
    auto& picture = Build::Picture(engine, object, looks[0]->Name().c_str(), Geometry::kGearOrder);
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    // Half the sprite's width, scaled down by 100: a width of 150 gives a radius of 0.75.
    collider.SetRadius(looks[0]->Rect().width / 200);
    // Off from the start; the station's steps switch it on through SetCollider when the gear comes
    // into play.
    collider.SetEnabled(false);
    auto& gear = object.AddComponent<EGearComponent>();
    gear.Rotate = place.Rotate;
    gear._sr = &picture;
    // The axle dot hangs from the slot and not from the gear, so it stays visible when the
    // replacement step deactivates the gear object.
    gear._circleCollider = &collider;
    gear._dotGear =
        &Build::Sprite(engine, "Dot", slot.GetTransform(), {}, "mech_gear_dot", Geometry::kDotOrder).GetTransform();
    // The steps match drag events to gears by this number, so it must be unique within the set;
    // here it also equals the gear's place in _gears.
    gear.Index = k;
    return {&gear, looks};
}

EEngineGearsSystemComponent& BuildGearSet(engine::Engine& engine, engine::GameObject& root, engine::Transform& view) {
    auto& set = root.AddComponent<EEngineGearsSystemComponent>();
    set._brokenGear = Geometry::kBrokenGears;
    engine::Transform& gears = Build::Object(engine, "Gears", view).GetTransform();
    for (int k = 0; k < Geometry::kSlots; ++k) set._gears.push_back(BuildSlot(engine, gears, k));
    return set;
}

ECreatSmokeAirGunComponent& BuildPuffs(engine::Engine& engine, engine::GameObject& root, engine::Transform& view,
                                       engine::SpriteRenderer& bay) {
    auto& smoke = root.AddComponent<ECreatSmokeAirGunComponent>();
    smoke.Smoke_Renderers = {&bay};
    smoke._smokePointRadius = Geometry::kPuffSpacing;
    smoke.SmokeParent = &Build::Object(engine, "Smoke", view, Geometry::kBayCentre).GetTransform();
    smoke._airGunItemPointPrefab = BuildSmokePuff;
    // Comes last, after the renderer, spacing, parent and puff function it works with have been
    // set.
    smoke.CreateStagePoints();
    return smoke;
}

// The gear set's finish effect sparkles over the engine picture rather than over the small car.
void MoveGearEffect(engine::GameObject& root) {
    engine::Transform* effect = root.GetTransform().Find("Effects/Gear");
    // The effect is optional: a car without it is left as it is, and one without a particle system
    // on it is only moved.
    if (!effect) return;
    effect->SetPosition(Geometry::kBayCentre);
    if (auto* sparks = effect->GetGameObject().GetComponent<engine::ParticleSystem>()) sparks->Radius = 2.5f;
}

}  // namespace

// Its signature has to stay the one _airGunItemPointPrefab accepts, since BuildPuffs stores this
// function there.
ESmokeEngineComponent& BuildSmokePuff(engine::Engine& engine, engine::Transform& parent) {
    engine::GameObject& object = Build::Object(engine, "Puff", parent, {}, false);
    auto& picture = Build::Picture(engine, object, "mech_smoke_0", Geometry::kPuffOrderMin);
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(Geometry::kPuffRadius);
    auto& puff = object.AddComponent<ESmokeEngineComponent>();
    puff._sr = &picture;
    puff._trans = &object.GetTransform();
    // The range of draw orders the puff is given; its picture starts at the lower end.
    puff._layer = {Geometry::kPuffOrderMin, Geometry::kPuffOrderMax};
    return puff;
}

void BuildEngineCarParts(engine::Engine& engine, engine::GameObject& root) {
    auto* registry = root.GetComponent<EntityCProvider>();
    if (!registry) throw std::logic_error("The car " + root.Name() + " has no EntityCProvider for its gear set");
    engine::Transform& view = RequireView(root);
    auto& bay = Build::Sprite(engine, "EngineBay", view, Geometry::kBayCentre, "mech_engine_bay", Geometry::kBayOrder);
    auto& gears = BuildGearSet(engine, root, view);
    auto& smoke = BuildPuffs(engine, root, view, bay);
    MoveGearEffect(root);
    // Other code finds car parts through this list, so both components are added only once they
    // are fully built.
    registry->Components.insert(registry->Components.end(), {&gears, &smoke});
}

}  // namespace game
