/*
 * Builds the scene for the step in which three bottles ride in on a conveyor and are poured into
 * the engine, and copies the layout's values into the components. The conveyor objects come first,
 * since the sliding parts work on them and the bottles are placed on their row. One loop then
 * creates the bottles and enters each in the step's list, the pulse's list and the returned list,
 * so an index means the same bottle in all three. PourOilComponent runs the result, and the
 * tutorial relies on the same bottle order for its ghosts.
 */
#include "game/stations/mechanical/engine/FluidsStepBuilder.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"
#include "game/stations/mechanical/engine/EngineStationGeometry.h"
#include "game/stations/mechanical/engine/PourOilComponent.h"
#include "game/stations/mechanical/engine/SubBottleDraggableComponent.h"
#include "game/stations/mechanical/engine/SubBottlePulsarComponent.h"
#include "game/stations/mechanical/engine/SubEngineAnimationComponent.h"
#include "game/stations/mechanical/engine/SubLiquidFillingComponent.h"
#include "game/stations/mechanical/kit/SubEngineConveyorAnimationComponent.h"
#include "game/stations/mechanical/kit/SubMoveGridLineComponent.h"
#include "game/stations/mechanical/kit/SubOilConveyorMoveComponent.h"
#include "game/stations/mechanical/kit/SubRandomBottlePositionComponent.h"

namespace game {

namespace {

using Build = MechanicalBuilding;

// Both arrays are indexed by the integer value of Bottle, so each new kind needs an entry at its
// own position in both.
constexpr const char* kBottleSprites[] = {"mech_bottle_wash", "mech_bottle_oil", "mech_bottle_antifreeze"};
constexpr engine::Color kStreams[] = {{0.3f, 0.6f, 1, 0.9f}, {0.9f, 0.7f, 0.1f, 0.9f}, {0.3f, 0.9f, 0.4f, 0.9f}};

SubBottleDraggableComponent& BuildBottle(engine::Engine& engine, engine::Transform& row, Bottle kind,
                                         const FluidsStepLayout& layout) {
    int k = static_cast<int>(kind);
    engine::GameObject& object = Build::Object(engine, "Bottle_" + engine::EnumName(kind), row, {0, 0.6f, 0});
    auto& bottle = object.AddComponent<SubBottleDraggableComponent>();
    bottle.Type = kind;
    // The picture draws at _layer, the label one above and the outline one below: a _layer of 12
    // gives outline 11, picture 12, label 13. Picture and label go into _sr, while the outline is
    // kept apart as an object of its own.
    bottle._sr.emplace_back(&Build::Picture(engine, object, kBottleSprites[k], bottle._layer));
    bottle._sr.emplace_back(
        &Build::Sprite(engine, "Label", object.GetTransform(), {0, -0.2f, 0}, "mech_bottle_label", bottle._layer + 1));
    auto& collider = object.AddComponent<engine::BoxCollider2D>();
    collider.SetIsTrigger(true);
    collider.SetSize({1.1f, 2.2f});
    // While disabled the collider takes part in no physics queries, so a bottle cannot be hit
    // through it until it is enabled.
    collider.SetEnabled(false);
    bottle._boxCollider = &collider;
    bottle._outline =
        &Build::Sprite(engine, "Outline", object.GetTransform(), {}, "mech_bottle_outline", bottle._layer - 1)
             .GetGameObject();
    engine::ParticleSystem& stream = Build::Particles(engine, object.GetTransform(), "Stream", kStreams[k], true);
    // The collider is 2.2 high and reaches 1.1 above the bottle's origin, so the stream starts 0.1
    // above its top edge. As a child of the bottle it also turns with the pouring tilt.
    stream.GetTransform().SetLocalPosition({0, 1.2f, 0});
    bottle._effect = &stream;
    // Set regardless of layout.Used, which goes to the provider's parts and not to the bottles.
    bottle.isUsed(true);
    bottle._rotate = EngineFluidsGeometry::kPourTilt;
    bottle._xOffset = layout.XOffset;
    return bottle;
}

SubEngineAnimationComponent& AddEngineRun(engine::GameObject& host, SubModuleProvider& provider,
                                          const FluidsStepLayout& layout) {
    auto& run = Build::Part<SubEngineAnimationComponent>(host, provider, layout.Used);
    run._rotatePropeller = layout.RotatePropeller;
    run._enginePower = layout.EnginePower;
    run._timeOn = layout.TimeOn;
    run._timeOff = layout.TimeOff;
    return run;
}

}  // namespace

FluidsStep BuildFluidsStep(engine::Engine& engine, engine::Transform& parent, const FluidsStepLayout& layout) {
    auto [host, step, provider] = Build::Step<PourOilComponent>(engine, "FluidsStep", parent);
    // Listed in _elements, so PourOilComponent::Initialize hides the view and GearClear shows it
    // when the step starts.
    step._elements.emplace_back(&Build::Sprite(engine, "FluidsView", host.GetTransform(),
                                               EngineStationGeometry::kBayCentre, "mech_engine_block",
                                               EngineStationGeometry::kBayOrder)
                                     .GetGameObject());
    ConveyorObjects objects = BuildConveyorObjects(engine, host.GetTransform(), layout.Conveyor);
    bool on = layout.Used;
    auto& conveyor = AddConveyorSlide<SubOilConveyorMoveComponent>(host, provider, objects, on);
    auto& belt = AddConveyorBelt<SubEngineConveyorAnimationComponent>(host, provider, objects, layout.Conveyor, on);
    auto& row = AddRowSlide<SubMoveGridLineComponent>(host, provider, objects, layout.Conveyor, on);
    auto& bottles = Build::Part<SubRandomBottlePositionComponent>(host, provider, on);
    bottles._offset = layout.Offset;
    auto& pulsar = Build::Part<SubBottlePulsarComponent>(host, provider, on);
    pulsar._size = layout.Pulse;
    auto& filling = Build::Part<SubLiquidFillingComponent>(host, provider, on);
    auto& run = AddEngineRun(host, provider, layout);
    std::vector<SubBottleDraggableComponent*> list;
    // The oil bottle, for example, lands at index 1 in each list, as does its ghost in the
    // tutorial.
    for (Bottle kind : {Bottle::WashBottle, Bottle::OilBottle, Bottle::AntifreezeBottle}) {
        SubBottleDraggableComponent& bottle = BuildBottle(engine, objects.Row, kind, layout);
        list.push_back(&bottle);
        // PourOilComponent takes the size of this list as the number of bottles to finish, so the
        // step's end depends on what is entered here.
        step._subComponent.emplace_back(&bottle);
        pulsar._bottleDrags.emplace_back(&bottle);
    }
    // The braces fill FluidsStep by position, so the values must stay in the order of its members.
    return {step, objects, conveyor, belt, row, bottles, pulsar, filling, run, list};
}

}  // namespace game
