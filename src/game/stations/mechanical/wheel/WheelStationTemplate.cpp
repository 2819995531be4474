/*
 * Assembles the two forms of the wheel station as object trees and registers their builders by
 * name. Both forms share BuildSteps, which creates the five steps and enters them in the station's
 * component registry, where WheelStationModule later fetches them by type. The on-demand form adds
 * a lift and a tutorial around the same steps. The layout helpers place the shared equipment to
 * suit a car standing at the origin.
 */
#include "game/stations/mechanical/wheel/WheelStationTemplate.h"

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/mechanical/wheel/BoltSetupComponent.h"
#include "game/stations/mechanical/wheel/DimmerBuilder.h"
#include "game/stations/mechanical/wheel/DiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"
#include "game/stations/mechanical/wheel/JackStepBuilder.h"
#include "game/stations/mechanical/wheel/LaterWheelStepsBuilder.h"
#include "game/stations/mechanical/wheel/NewWheelComponent.h"
#include "game/stations/mechanical/wheel/RemovableModule.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/RemoveModuleDynamic.h"
#include "game/stations/mechanical/wheel/RemoveTutorBuilder.h"
#include "game/stations/mechanical/wheel/RemoveTutorComponent.h"
#include "game/stations/mechanical/wheel/WrenchStepBuilder.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/Lift/ElevatorTemplate.h"
#include "game/visit/StageTemplate.h"
#include "game/visit/VisitStages.h"

namespace game {

namespace {

// The steps lift the car from and lower it back to the origin, where the station holds it: the on-demand form's
// lift brings it down there, on a raised platform; the fixed-route form finds it there after the arrival.
LiftTravel CarAtOrigin() {
    LiftTravel travel;
    // Chosen so that Foot.y + LowHeight + CarAbovePlatform is 0, the height of the origin. With a
    // Foot.y of -3 and a car 0.5 above the platform, LowHeight is 2.5.
    travel.LowHeight = -travel.Foot.y - travel.CarAbovePlatform;
    return travel;
}

// The wheel conveyors run above the car, behind the close-up window and where the chest was; the row sits right of
// the window.
ConveyorLayout ConveyorAboveCar() {
    // Starts from the common wheel conveyor and replaces just three positions, so its other values
    // carry over. Start and Work share y 2 and differ only in x, from -19 to 2.
    ConveyorLayout conveyor = WheelConveyorLayout();
    conveyor.Start = {-19, 2, 0};
    conveyor.Work = {2, 2, 0};
    conveyor.RowIn = {1.5f, 0, 0};
    return conveyor;
}

void BuildSteps(engine::Engine& engine, AbstractModuleModel& station) {
    engine::Transform& root = station.GetTransform();
    ModuleComponentProvider& components = *station.ComponentProvider.Get();
    // One backdrop serves all five steps, and the single jack copy made below serves the four
    // after the jack step, so both must exist before the builders that take them.
    engine::SpriteRenderer& backdrop = BuildDimmerBackdrop(engine, root);
    JackStep jackStep = BuildJackStep(engine, root, backdrop);
    JackPicture copy = BuildJackCopy(engine, root);
    WrenchStep wrench = BuildWrenchStep(engine, root, backdrop, copy);
    OldWheelStep oldWheel = BuildOldWheelStep(engine, root, backdrop, copy);
    NewWheelStepLayout newLayout;
    newLayout.Conveyor = ConveyorAboveCar();
    // The new-wheel and bolt steps get the same conveyor layout, so a change in ConveyorAboveCar
    // moves both alike.
    NewWheelStep newWheel = BuildNewWheelStep(engine, root, backdrop, copy, newLayout);
    BoltStepLayout boltLayout;
    boltLayout.Conveyor = ConveyorAboveCar();
    BoltStep bolts = BuildBoltStep(engine, root, backdrop, copy, boltLayout);
    // This list is for look-up; the running order comes from the step actions the station's form
    // appends.
    components.Components.insert(components.Components.end(),
                                 {&jackStep.Step, &wrench.Step, &oldWheel.Step, &newWheel.Step, &bolts.Step});
}

}  // namespace

// No lift is built here, since on the fixed route the car is already in place when the station
// starts.
engine::GameObject& BuildRemovableModule(engine::Engine& engine) {
    auto& station = BuildStageRoot<RemovableModule>(engine, "RemovableModule", ModuleType::RemoveModule);
    BuildSteps(engine, station);
    return station.GetGameObject();
}

engine::GameObject& BuildRemoveModuleDynamic(engine::Engine& engine) {
    // Carries the same ModuleType as the fixed-route form, so both match the one car view that
    // BuildAnchors looks up for RemoveModule.
    auto& station = BuildStageRoot<RemoveModuleDynamic>(engine, "RemoveModuleDynamic", ModuleType::RemoveModule);
    ElevatorComponent& lift =
        BuildElevator(engine, station.GetTransform(), CarAtOrigin(), {ElevatorMoveType::DownUp, ElevatorMoveType::Up});
    // The down-and-up move starts the jack and the up move ends the station. UseCompliteLoad stays
    // off because CheckWheelStation accepts just one of the two ending flags.
    lift.UseCompliteDownUp = true;
    lift.UseCompliteUp = true;
    lift.UseCompliteLoad = false;
    BuildSteps(engine, station);
    // The tutorial takes the chest's place from WheelChestLayout, so it follows when that layout
    // is moved.
    RemoveTutorComponent& tutor =
        BuildRemoveTutor(engine, station.GetTransform(), {.ChestAt = WheelChestLayout().Work});
    station.ComponentProvider->Components.emplace_back(&lift);
    station.ComponentProvider->Components.emplace_back(&tutor);
    return station.GetGameObject();
}

// The two forms go into different registries: the fixed route among the stage templates, the
// on-demand form among the engine's general ones.
void RegisterWheelStationTemplates() {
    RegisterStageTemplate("RemovableModule", BuildRemovableModule);
    engine::Templates::Register("RemoveModuleDynamic", BuildRemoveModuleDynamic);
}

}  // namespace game
