/*
 * Builds the two windshield wash stations as object trees, each a root with a foam stage and a
 * water stage below it. Both go through BuildWindShieldWashStages and differ in the car position
 * they pass; the on-demand one also gets close-up parts and a tutor. The tutor has to be added
 * after the stages, because its ghosts refer to an object that the stages create.
 */
#include "game/stations/cleaning/windshield/WindShieldWashTemplate.h"

#include "engine/Core/SceneManager.h"
#include "game/stations/cleaning/SubWindDirtSpawnComponent.h"
#include "game/stations/cleaning/SubWindMicrobeLogicComponent.h"
#include "game/stations/cleaning/SubWiperFinalComponent.h"
#include "game/stations/cleaning/WashStageBuilding.h"
#include "game/stations/cleaning/WashTutorBuilding.h"
#include "game/stations/cleaning/windshield/WindShieldWashModule.h"
#include "game/stations/cleaning/windshield/WindShieldWashModuleDynamic.h"
#include "game/stations/cleaning/windshield/WindTutorComponent.h"
#include "game/visit/Arrival/ClientArrivalModule.h"
#include "game/visit/VisitStages.h"

namespace game {

namespace {

// Picked windshield microbes per run.
constexpr int kMicrobesPerRun = 2;
// The foam a windshield point shows is drawn between these scales.
constexpr engine::Vec2 kFoamScale{1.1f, 1.4f};
// The share of the windshield points the water stage wants rinsed.
constexpr float kRinsedShare = 0.85f;

// Gives a stage its own microbe part and dirt part; both stages call this, so they share the same
// microbe count and dirt sprites.
void AddMicrobesAndDirt(engine::Engine& engine, WashStageComponent& stage) {
    AddStagePart<SubWindMicrobeLogicComponent>(stage)._currentMicrobe = kMicrobesPerRun;
    AddStagePart<SubWindDirtSpawnComponent>(stage)._dirtSprite = WashSprites(engine, {"wash_dirt", "wash_dirt_2"});
}

void BuildFoamStage(engine::Engine& engine, AbstractModuleModel& station, const PistolToolsLayout& layout) {
    auto& stage = AddWashStage<BubbleWindPistolItemComponent>(engine, station, "Foam");
    BuildFoamStageTools(engine, stage, layout);
    AddMicrobesAndDirt(engine, stage);
    stage._bubbleSprite = WashSprites(engine, {"wash_foam", "wash_foam_2"});
    // Only the foam stage sets a scale range; the water stage gets the same two foam sprites
    // without one.
    stage._bubleScale = kFoamScale;
}

void BuildWaterStage(engine::Engine& engine, AbstractModuleModel& station, const WaterPistolToolsLayout& layout) {
    auto& stage = AddWashStage<WaterWindPistolItemComponent>(engine, station, "Water");
    // AddWashStage must have set the stage's part provider by this point, since it is dereferenced
    // directly.
    BuildWaterPistolTools(engine, stage.GetTransform(), *stage._subProvider.Get(), layout);
    AddMicrobesAndDirt(engine, stage);
    // The wiper part belongs to the water stage alone and is added after its tools, microbes and
    // dirt.
    AddStagePart<SubWiperFinalComponent>(stage);
    stage._bubbleSprite = WashSprites(engine, {"wash_foam", "wash_foam_2"});
    // As a share of 20 points, for example, this is 17.
    stage._persentComplite = kRinsedShare;
}

// The windshield tutor: the foam pistol carried with its ghost hose, and the ghost jet.
void AddWindShieldTutor(engine::Engine& engine, AbstractModuleModel& station, engine::Vec3 car) {
    // The layout is worked out again from `car`, so the ghosts match the real tools only if the
    // stages were built with the same position.
    WashToolsLayout layout = ToolsAround(car);
    WashTutorKit kit = AddWashTutor<WindTutorComponent>(engine, station, 2);
    engine::Transform& foam = AddCarriedToolGhost(engine, kit, "tool_foam_pistol", layout.pistol, car);
    AddGhostHose(engine, kit, layout.pistol, foam);
    // The water stage is found by the name given to it in BuildWaterStage, and the result is used
    // at once, so the two names must stay equal and the stage must already exist.
    AddWaterGhost(engine, kit, station.GetTransform().Find("Water")->GetGameObject(), layout.water, car);
}

}  // namespace

void BuildWindShieldWashStages(engine::Engine& engine, AbstractModuleModel& station, engine::Vec3 car) {
    // One layout computed from `car` supplies both the foam tools and the water tools, which keeps
    // them placed around the same spot.
    WashToolsLayout layout = ToolsAround(car);
    BuildFoamStage(engine, station, layout.pistol);
    BuildWaterStage(engine, station, layout.water);
}

engine::GameObject& BuildWindShieldWashModule(engine::Engine& engine) {
    auto& station = BuildStageRoot<WindShieldWashModule>(engine, "WindShieldWashModule", ModuleType::WindShieldModule);
    // The tools are placed from the arrival's StopPosition, so changing that value moves them with
    // the car.
    BuildWindShieldWashStages(engine, station, ClientArrivalModule::StopPosition);
    return station.GetGameObject();
}

engine::GameObject& BuildWindShieldWashModuleDynamic(engine::Engine& engine) {
    auto& station = BuildStageRoot<WindShieldWashModuleDynamic>(engine, "WindShieldWashModuleDynamic",
                                                                ModuleType::WindShieldModule);
    AddCloseUpParts(engine, station);
    // The stages and the tutor below both receive CloseUpCar(), which keeps the ghosts lined up
    // with the tools.
    BuildWindShieldWashStages(engine, station, CloseUpCar());
    AddWindShieldTutor(engine, station, CloseUpCar());
    return station.GetGameObject();
}

void RegisterWindShieldWashTemplates() {
    // The fixed-route template is registered through RegisterStageTemplate and the on-demand one
    // directly with engine::Templates. Each key equals the name its builder passes to
    // BuildStageRoot.
    RegisterStageTemplate("WindShieldWashModule", BuildWindShieldWashModule);
    engine::Templates::Register("WindShieldWashModuleDynamic", BuildWindShieldWashModuleDynamic);
}

}  // namespace game
