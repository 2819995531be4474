/*
 * Builds the engine tutorial's host object and fills in the data its four stages play back. One
 * kit supplies the hand and the mover that the paths share; each record function adds its paths to
 * that mover and hangs the ghosts on a path and on an _item entry. AddTutorPath gets no index, so
 * the calls in BuildEngineTutor must keep the order air gun, broken gear, new gear, bottle, which
 * is also the order of _item 0 to 3 and of the stages EngineTutorComponent declares.
 */
#include "game/stations/mechanical/engine/EngineTutorBuilder.h"

#include "engine/Core/Engine.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/engine/EngineFluidsGeometry.h"
#include "game/stations/mechanical/engine/EngineStationGeometry.h"
#include "game/stations/mechanical/engine/EngineTutorComponent.h"
#include "game/stations/tools/TutorKitBuilder.h"

namespace game {

namespace {

using Build = MechanicalBuilding;
using Gears = EngineStationGeometry;
using Fluids = EngineFluidsGeometry;

constexpr float kIdleSeconds = 4;
// Resting ghosts draw behind the game's background (-1000), out of sight wherever they stand.
constexpr int kGhostRestOrder = -1100;
// Entry i becomes ghost i of the bottle stage, which ShowBottle raises for bottle i, so this order
// must match the order in which FluidsStepBuilder lists the bottles.
constexpr const char* kBottleGhosts[] = {"mech_bottle_wash", "mech_bottle_oil", "mech_bottle_antifreeze"};

// A ghost that fades in and out: it starts invisible.
engine::SpriteRenderer& FadingGhost(engine::Engine& engine, engine::Transform& parent, const char* sprite,
                                    engine::Vec3 rest, TutorItemInfo& item, TutorKit::TutorHintAnimationInfo& record) {
    engine::SpriteRenderer& ghost = AddTutorGhost(engine, parent, sprite, rest, item, record);
    ghost.SetColor(ghost.GetColor().WithAlpha(0));
    return ghost;
}

void AddAirGunRecord(engine::Engine& engine, engine::Transform& parent, EngineTutorComponent& tutor,
                     const TutorKitParts& kit, SubModuleProvider& provider) {
    engine::Vec3 work = Gears::kGunWork;
    auto& path = AddTutorPath(engine, parent, kit.Mover, kit.Hand, work, Gears::kBayCentre, {{2.5f, 1, 0}});
    path.Duration = 2;
    engine::SpriteRenderer& gun = AddTutorGhost(engine, parent, "tool_air_gun", work, tutor._item[0], path);
    // The fourth hose point is the gun's resting point, so the hose ends at the gun whose
    // transform is passed along with it.
    engine::Vec3 hoseFrom = Gears::kGunHoseStart;
    HoseLayout hose{hoseFrom + engine::Vec3{3, -2, 0}, hoseFrom + engine::Vec3{1.5f, -2, 0},
                    work + engine::Vec3{0, -1, 0}, work};
    AddTutorGhostHose(engine, parent, provider, hose, gun.GetTransform(), tutor._item[0]);
}

void AddGearRecords(engine::Engine& engine, engine::Transform& parent, EngineTutorComponent& tutor,
                    const TutorKitParts& kit) {
    // Slot 0 and the sprites below are starting values: on showing, EngineTutorComponent puts the
    // picked gear's sprite on the ghost and, for a new gear, moves the path's end to the matching
    // slot.
    engine::Vec3 slot = Gears::kGearSlots[0].At;
    auto& toChest = AddTutorPath(engine, parent, kit.Mover, kit.Hand, slot, Gears::kChestWork, {{3, 6, 0}});
    FadingGhost(engine, parent, "mech_gear_0_broken", slot, tutor._item[1], toChest);
    engine::Vec3 conveyor = Gears::kConveyorWork;
    auto& toSlot = AddTutorPath(engine, parent, kit.Mover, kit.Hand, conveyor, slot, {{-2, 0.5f, 0}});
    FadingGhost(engine, parent, "mech_gear_0_conveyor", conveyor, tutor._item[2], toSlot);
}

void AddBottleRecord(engine::Engine& engine, engine::Transform& parent, EngineTutorComponent& tutor,
                     const TutorKitParts& kit) {
    engine::Vec3 row = Fluids::kConveyorWork;
    // A provisional end for the path; ShowBottle moves it to the filler whose Type matches the
    // bottle shown.
    engine::Vec3 filler = Fluids::kFillers[1];
    auto& toFiller = AddTutorPath(engine, parent, kit.Mover, kit.Hand, row, filler, {{-1, 0, 0}});
    for (const char* sprite : kBottleGhosts) FadingGhost(engine, parent, sprite, row, tutor._item[3], toFiller);
}

}  // namespace

EngineTutorComponent& BuildEngineTutor(engine::Engine& engine, engine::Transform& parent) {
    auto [host, tutor, provider] = Build::Step<EngineTutorComponent>(engine, "EngineTutor", parent);
    tutor._timeBeforeShowing = kIdleSeconds;
    TutorKitParts kit = BuildTutorKit(engine, host.GetTransform(), provider, {.Stages = 4});
    // The record functions index _item directly, so all four entries have to exist before the
    // first call.
    tutor._item.resize(4);
    for (TutorItemInfo& item : tutor._item) item.OrderItemMin = kGhostRestOrder;
    engine::Transform& at = host.GetTransform();
    AddAirGunRecord(engine, at, tutor, kit, provider);
    AddGearRecords(engine, at, tutor, kit);
    AddBottleRecord(engine, at, tutor, kit);
    return tutor;
}

}  // namespace game
