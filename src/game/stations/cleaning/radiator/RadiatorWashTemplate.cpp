/*
 * Assembles the two radiator wash stations in code. Each builder makes the station root first and
 * then the same three stages, with the tools laid out around the place where the car stands: the
 * arrival's stop position for the fixed route, the close-up position for the on-demand form. The
 * on-demand form also gets the close-up parts and the idle tutor, and the tutor has to come last
 * because it looks up a finished stage.
 */
#include "game/stations/cleaning/radiator/RadiatorWashTemplate.h"

#include "engine/Core/SceneManager.h"
#include "game/stations/cleaning/SubRadiatorDirtSpawnComponent.h"
#include "game/stations/cleaning/WashStageBuilding.h"
#include "game/stations/cleaning/WashTutorBuilding.h"
#include "game/stations/cleaning/radiator/RadiatorTutorComponent.h"
#include "game/stations/cleaning/radiator/WashRadiatorModule.h"
#include "game/stations/cleaning/radiator/WashRadiatorModuleDynamic.h"
#include "game/visit/Arrival/ClientArrivalModule.h"
#include "game/visit/VisitStages.h"

namespace game {

namespace {

// The foam a radiator point shows is drawn between these scales.
constexpr engine::Vec2 kFoamScale{1.1f, 1.4f};

// Called for the air-gun and water stages, which both drive this part from their own FadeDirt. The
// foam stage is built without it.
void AddDirt(engine::Engine& engine, WashStageComponent& stage) {
    AddStagePart<SubRadiatorDirtSpawnComponent>(stage)._dirtSprite = WashSprites(engine, {"wash_dirt", "wash_dirt_2"});
}

void BuildAirGunStage(engine::Engine& engine, AbstractModuleModel& station, const PistolToolsLayout& layout) {
    auto& stage = AddWashStage<CompressedAirGunComponent>(engine, station, "AirGun");
    BuildAirGunStageTools(engine, stage, layout);
    AddDirt(engine, stage);
}

void BuildFoamStage(engine::Engine& engine, AbstractModuleModel& station, const PistolToolsLayout& layout) {
    auto& stage = AddWashStage<BubbleRadiatorPistolItemComponent>(engine, station, "Foam");
    BuildFoamStageTools(engine, stage, layout);
    stage._bubbleSprite = WashSprites(engine, {"wash_foam", "wash_foam_2"});
    stage._bubleScale = kFoamScale;
}

void BuildWaterStage(engine::Engine& engine, AbstractModuleModel& station, const WaterPistolToolsLayout& layout) {
    auto& stage = AddWashStage<WaterRadiatorPistolItemComponent>(engine, station, "Water");
    // The tools go under the stage's transform and into its own part provider, so AddWashStage
    // must have filled _subProvider by now.
    BuildWaterPistolTools(engine, stage.GetTransform(), *stage._subProvider.Get(), layout);
    AddDirt(engine, stage);
    // The same two sprites as in the foam stage, so a water stage played without it shows matching
    // foam.
    stage._foamSprite = WashSprites(engine, {"wash_foam", "wash_foam_2"});
}

// The radiator tutor: the air gun and the foam pistol carried, each with its hose of the set, and the ghost jet.
void AddRadiatorTutor(engine::Engine& engine, AbstractModuleModel& station, engine::Vec3 car) {
    // The layout comes from the same car position as the real tools, which keeps the ghosts in
    // line with them.
    WashToolsLayout layout = ToolsAround(car);
    WashTutorKit kit = AddWashTutor<RadiatorTutorComponent>(engine, station, 3);
    engine::Transform& air = AddCarriedToolGhost(engine, kit, "tool_air_gun", layout.pistol, car);
    engine::Transform& foam = AddCarriedToolGhost(engine, kit, "tool_foam_pistol", layout.pistol, car);
    AddGhostHoseSet(engine, kit, layout.pistol, {&air, &foam});
    // The name must match the one BuildWaterStage gives its stage, and that stage must already
    // exist, because the result of Find is used at once.
    AddWaterGhost(engine, kit, station.GetTransform().Find("Water")->GetGameObject(), layout.water, car);
}

}  // namespace

void BuildRadiatorWashStages(engine::Engine& engine, AbstractModuleModel& station, engine::Vec3 car) {
    WashToolsLayout layout = ToolsAround(car);
    BuildAirGunStage(engine, station, layout.pistol);
    BuildFoamStage(engine, station, layout.pistol);
    BuildWaterStage(engine, station, layout.water);
}

engine::GameObject& BuildWashRadiatorModule(engine::Engine& engine) {
    auto& station = BuildStageRoot<WashRadiatorModule>(engine, "WashRadiatorModule", ModuleType::WashRadiatorModule);
    BuildRadiatorWashStages(engine, station, ClientArrivalModule::StopPosition);
    return station.GetGameObject();
}

engine::GameObject& BuildWashRadiatorModuleDynamic(engine::Engine& engine) {
    // Both forms carry the same module type; the object and template names tell them apart.
    auto& station =
        BuildStageRoot<WashRadiatorModuleDynamic>(engine, "WashRadiatorModuleDynamic", ModuleType::WashRadiatorModule);
    AddCloseUpParts(engine, station);
    BuildRadiatorWashStages(engine, station, CloseUpCar());
    AddRadiatorTutor(engine, station, CloseUpCar());
    return station.GetGameObject();
}

void RegisterRadiatorWashTemplates() {
    // Only the fixed-route form is registered as a stage template, as a visit's stage list names
    // it. The on-demand form goes straight into the engine's templates for the hub.
    RegisterStageTemplate("WashRadiatorModule", BuildWashRadiatorModule);
    engine::Templates::Register("WashRadiatorModuleDynamic", BuildWashRadiatorModuleDynamic);
}

}  // namespace game
