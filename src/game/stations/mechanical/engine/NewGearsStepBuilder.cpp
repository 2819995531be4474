/*
 * Builds the scene for the step in which new gears arrive on a conveyor to replace broken ones.
 * The conveyor objects are made first, then the parts that move and arrange them, and last the
 * gears on the row, each entered in the step's list, the pulse's list and the returned list under
 * the same index. The gears start out alike, hidden and not touchable, so their final look and
 * slot are not decided here.
 */
#include "game/stations/mechanical/engine/NewGearsStepBuilder.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Physics/CircleCollider2D.h"
#include "game/stations/mechanical/engine/EngineGearsReplacementComponent.h"
#include "game/stations/mechanical/engine/SubGearRotateFinalComponent.h"
#include "game/stations/mechanical/engine/SubGearsDraggableComponent.h"
#include "game/stations/mechanical/engine/SubGearsPulsarComponent.h"
#include "game/stations/mechanical/kit/SubConveyorMoveComponent.h"
#include "game/stations/mechanical/kit/SubEngineConveyorAnimationComponent.h"
#include "game/stations/mechanical/kit/SubMoveGridLineComponent.h"
#include "game/stations/mechanical/kit/SubResizeGearComponent.h"

namespace game {

namespace {

using Build = MechanicalBuilding;

SubGearsDraggableComponent& BuildConveyorGear(engine::Engine& engine, engine::Transform& row, int k,
                                              const NewGearsStepLayout& layout) {
    // The final false builds the gear inactive. The tutorial counts only active gears as
    // candidates, so a gear left hidden is not demonstrated.
    engine::GameObject& object = Build::Object(engine, "Gear_" + std::to_string(k), row, {0, 0, 10}, false);
    // Each gear gets this sprite as its starting look, whatever k is.
    auto& picture = Build::Picture(engine, object, "mech_gear_0_conveyor", layout.GearOrder);
    // The gear is drawn only where a sprite mask covers it, so parts of it outside the conveyor's
    // mask stay invisible while the row slides.
    picture.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInside);
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    collider.SetIsTrigger(true);
    // Disabled along with the object being inactive: activating the gear does not by itself make
    // it touchable.
    collider.SetEnabled(false);
    auto& gear = object.AddComponent<SubGearsDraggableComponent>();
    gear._sr = &picture;
    gear._circleCollider = &collider;
    gear._xOffset = layout.XOffset;
    return gear;
}

SubGearRotateFinalComponent& AddSpin(engine::GameObject& host, SubModuleProvider& provider,
                                     const NewGearsStepLayout& layout) {
    auto& spin = Build::Part<SubGearRotateFinalComponent>(host, provider, layout.Used);
    spin._angle = layout.Angle;
    spin._timeRotate = layout.TimeRotate;
    spin._timeDontRotate = layout.TimeDontRotate;
    return spin;
}

}  // namespace

NewGearsStep BuildNewGearsStep(engine::Engine& engine, engine::Transform& parent, const NewGearsStepLayout& layout) {
    auto [host, step, provider] = Build::Step<EngineGearsReplacementComponent>(engine, "NewGearsStep", parent);
    ConveyorObjects objects = BuildConveyorObjects(engine, host.GetTransform(), layout.Conveyor);
    bool on = layout.Used;
    auto& conveyor = AddConveyorSlide<SubConveyorMoveComponent>(host, provider, objects, on);
    auto& belt = AddConveyorBelt<SubEngineConveyorAnimationComponent>(host, provider, objects, layout.Conveyor, on);
    auto& row = AddRowSlide<SubMoveGridLineComponent>(host, provider, objects, layout.Conveyor, on);
    // The one MaxSize is passed for both limits, 200 and 200 by default.
    auto& resize = AddResize<SubResizeGearComponent>(host, provider, layout.MaxSize, layout.MaxSize, on);
    auto& grid = AddRowLayout(host, provider, layout.Offset, on);
    auto& pulsar = Build::Part<SubGearsPulsarComponent>(host, provider, on);
    pulsar._size = layout.Pulse;
    auto& spin = AddSpin(host, provider, layout);
    std::vector<SubGearsDraggableComponent*> gears;
    // With a Gears count of zero the loop does nothing, and all three lists stay empty while the
    // conveyor and its parts are still built.
    for (int k = 0; k < layout.Gears; ++k) {
        SubGearsDraggableComponent& gear = BuildConveyorGear(engine, objects.Row, k, layout);
        gears.push_back(&gear);
        step._subComponent.emplace_back(&gear);
        pulsar._gearDrags.emplace_back(&gear);
    }
    return {step, objects, conveyor, belt, row, resize, grid, pulsar, spin, gears};
}

}  // namespace game
