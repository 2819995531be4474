/*
 * Builds the car's three fluid fillers and lists them in one EEngineSystemComponent on the root.
 * BuildEngineFillers refuses a car without a registry before adding anything, then calls
 * BuildFiller once for each fluid. Each filler gets its tank picture first, since AddLiquid cuts
 * the liquid to that picture's shape; the oil filler then receives the moving engine parts as
 * well. The Bottle value serves throughout as an index, into positions, liquid sprites and the
 * finished list.
 */
#include "game/stations/mechanical/engine/EngineFillersBuilder.h"

#include <stdexcept>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Render/SpriteMask.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/engine/EEngineColliderComponent.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/mechanical/engine/EngineFluidsGeometry.h"

namespace game {

namespace {

using Build = MechanicalBuilding;
using Geometry = EngineFluidsGeometry;

// Indexed by the Bottle value, so the entries must stay in the order wash, oil, antifreeze.
constexpr const char* kLiquids[] = {"mech_filler_liquid_wash", "mech_filler_liquid_oil",
                                    "mech_filler_liquid_antifreeze"};

// Needs the tank's SpriteRenderer to exist already. The tank's own sprite becomes the mask, so
// liquid outside its outline is not drawn. The liquid starts at the empty level, y -3.0, and has
// 2.6 units to rise to the full level at -0.4.
void AddLiquid(engine::Engine& engine, engine::GameObject& tank, EEngineColliderComponent& filler, int kind) {
    auto& mask = tank.AddComponent<engine::SpriteMask>();
    mask.SetSprite(tank.GetComponent<engine::SpriteRenderer>()->Sprite());
    auto& liquid = Build::Sprite(engine, "Liquid", tank.GetTransform(), Geometry::kLevelEmpty, kLiquids[kind],
                                 Geometry::kTankOrder + 1);
    liquid.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInside);
    filler._liquid = &liquid.GetTransform();
    filler._startPos = Geometry::kLevelEmpty;
    filler._endPos = Geometry::kLevelFull;
}

// The oil filler's moving parts, which the engine run drives.
void AddEngineParts(engine::Engine& engine, EEngineColliderComponent& oil) {
    engine::Transform& tank = oil.GetTransform();
    // Draw order 8 puts the engine parts over the liquid at 7 and under the cap at 9.
    oil.Propeller = &Build::Sprite(engine, "Propeller", tank, {0, -3.4f, 0}, "mech_propeller", 8).GetTransform();
    for (int k = 0; k < 2; ++k) {
        float x = k == 0 ? -1.6f : 1.6f;
        engine::GameObject& rod = Build::Object(engine, "Piston_" + std::to_string(k), tank, {x, -1.6f, 0});
        engine::Transform& piston =
            Build::Sprite(engine, "Piston", rod.GetTransform(), {}, "mech_piston", 8).GetTransform();
        // The far point is a sibling of the piston, not its child, so it stays put while the
        // piston moves. It lies 0.8 above the piston's starting point.
        engine::Transform& far = Build::Object(engine, "Target", rod.GetTransform(), {0, 0.8f, 0}).GetTransform();
        oil.Pistons.push_back({&piston, &far});
    }
    oil.MechaEngines.Mechanic =
        &Build::Sprite(engine, "Mechanism", tank, {0, 1.5f, 0}, "mech_rocker", 8).GetTransform();
    oil.MechaEngines.Amplitude = 20;
}

EEngineColliderComponent& BuildFiller(engine::Engine& engine, engine::Transform& fillers, Bottle kind) {
    int k = static_cast<int>(kind);
    engine::GameObject& object =
        Build::Object(engine, "Filler_" + engine::EnumName(kind), fillers, Geometry::kFillers[static_cast<size_t>(k)]);
    Build::Picture(engine, object, "mech_filler", Geometry::kTankOrder);
    auto& trigger = object.AddComponent<engine::BoxCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({2.4f, 3.2f});
    auto& filler = object.AddComponent<EEngineColliderComponent>();
    filler.Type = kind;
    AddLiquid(engine, object, filler, k);
    filler.Cup =
        &Build::Sprite(engine, "Cup", object.GetTransform(), {0, 1.75f, 0}, "mech_filler_cap", Geometry::kCapOrder)
             .GetGameObject();
    filler.Target = &Build::Object(engine, "Mouth", object.GetTransform(), Geometry::kMouth).GetTransform();
    if (kind == Bottle::OilBottle) AddEngineParts(engine, filler);
    // Hidden only after its parts are attached; the filler waits like this until the fluids step
    // shows it.
    object.SetActive(false);
    return filler;
}

}  // namespace

void BuildEngineFillers(engine::Engine& engine, engine::GameObject& root) {
    auto* registry = root.GetComponent<EntityCProvider>();
    if (!registry) throw std::logic_error("The car " + root.Name() + " has no EntityCProvider for its fillers");
    auto& system = root.AddComponent<EEngineSystemComponent>();
    engine::Transform& fillers = Build::Object(engine, "Fillers", root.GetTransform()).GetTransform();
    // The order matters: Engines is addressed by index, and CheckEngineFillers reports a filler
    // whose Type differs from its place.
    for (Bottle kind : {Bottle::WashBottle, Bottle::OilBottle, Bottle::AntifreezeBottle}) {
        system.Engines.emplace_back(&BuildFiller(engine, fillers, kind));
    }
    registry->Components.push_back(&system);
}

}  // namespace game
