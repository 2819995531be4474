/*
 * Assembles the two body wash stations in code and registers them together with the radiator and
 * windshield washes. Both builders make a station root, add what moves the car, and pass the car's
 * standing position to BuildBodyWashStages, which lays the tools out around it. The on-demand
 * builder also adds the idle tutor, which looks up objects the stages have made and so has to come
 * after them.
 */
#include "game/stations/cleaning/wash/WashStationTemplate.h"

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/cleaning/SubWashMicrobeLogicComponent.h"
#include "game/stations/cleaning/WashStageBuilding.h"
#include "game/stations/cleaning/WashTutorBuilding.h"
#include "game/stations/cleaning/radiator/RadiatorWashTemplate.h"
#include "game/stations/cleaning/wash/WashModule.h"
#include "game/stations/cleaning/wash/WashModuleDynamic.h"
#include "game/stations/cleaning/windshield/WindShieldWashTemplate.h"
#include "game/stations/tools/SubBrushRotateComponent.h"
#include "game/visit/Lift/ElevatorTemplate.h"
#include "game/visit/StageTemplate.h"
#include "game/visit/VisitStages.h"

namespace game {

namespace {

using B = ToolBuilding;

// Picked wash microbes per run.
constexpr int kMicrobesPerRun = 3;
// The foam a point shows is drawn between these scales.
constexpr engine::Vec2 kFoamScale{1.2f, 1.5f};
// The fixed-route car comes from the left edge and stops in the bay in 2 s.
constexpr engine::Vec3 kDriveInFrom{-19, 0, 0};
constexpr float kDriveSeconds = 2;

// Each stage gets its own microbe part with the same number, so a stage can bring microbes out
// when the ones before it did not run.
void AddMicrobes(WashStageComponent& stage) {
    AddStagePart<SubWashMicrobeLogicComponent>(stage)._currentMicrobe = kMicrobesPerRun;
}

void BuildFoamStage(engine::Engine& engine, AbstractModuleModel& station, const PistolToolsLayout& layout) {
    auto& stage = AddWashStage<BubbleWashPistolItemComponent>(engine, station, "Foam");
    BuildFoamStageTools(engine, stage, layout);
    AddMicrobes(stage);
    stage._bubbleSprite = WashSprites(engine, {"wash_foam", "wash_foam_2"});
    stage._bubleScale = kFoamScale;
}

void BuildBrushStage(engine::Engine& engine, AbstractModuleModel& station, const BrushToolsLayout& layout) {
    auto& stage = AddWashStage<BrushItemComponent>(engine, station, "Brush");
    BuildBrushTools(engine, stage.GetTransform(), *stage._subProvider.Get(), layout);
    AddMicrobes(stage);
    // These are the foam stage's sprites again, used by the brush stage when that stage has not
    // played.
    stage._bubbleSprite = WashSprites(engine, {"wash_foam", "wash_foam_2"});
    stage._soapSprite = WashSprites(engine, {"wash_stain"});
}

void BuildWaterStage(engine::Engine& engine, AbstractModuleModel& station, const WaterPistolToolsLayout& layout) {
    auto& stage = AddWashStage<WaterWashPistolItemComponent>(engine, station, "Water");
    BuildWaterPistolTools(engine, stage.GetTransform(), *stage._subProvider.Get(), layout);
    AddMicrobes(stage);
    stage._foamSprite = WashSprites(engine, {"wash_stain"});
}

// The body tutor: the foam pistol carried with its ghost hose, the spinning ghost brush, the ghost jet, the shade.
void AddBodyWashTutor(engine::Engine& engine, AbstractModuleModel& station, engine::Vec3 car) {
    // The layout comes from the same car position as the stages' own, so the ghosts match the
    // places of the real tools.
    WashToolsLayout layout = ToolsAround(car);
    WashTutorKit kit = AddWashTutor<TutorWashModuleComponent>(engine, station, 3);
    engine::Transform& foam = AddCarriedToolGhost(engine, kit, "tool_foam_pistol", layout.pistol, car);
    AddGhostHose(engine, kit, layout.pistol, foam);
    // The ghost brush spins through the real brush's frames.
    auto* frames = station.GetGameObject().GetComponentInChildren<SubBrushRotateComponent>(true);
    // The frames come from the rotate part under this station, so the brush stage must be built
    // before this call.
    AddBrushGhost(engine, kit, layout.brush, car, *frames);
    // The child is found by name, so "Water" here must stay equal to the name given in
    // BuildWaterStage.
    AddWaterGhost(engine, kit, station.GetTransform().Find("Water")->GetGameObject(), layout.water, car);
    AddTutorShade(engine, kit);
}

}  // namespace

void BuildBodyWashStages(engine::Engine& engine, AbstractModuleModel& station, engine::Vec3 car) {
    WashToolsLayout layout = ToolsAround(car);
    BuildFoamStage(engine, station, layout.pistol);
    BuildBrushStage(engine, station, layout.brush);
    BuildWaterStage(engine, station, layout.water);
}

engine::GameObject& BuildWashModule(engine::Engine& engine) {
    auto& station = BuildStageRoot<WashModule>(engine, "WashModule", ModuleType::WashModule);
    auto& place =
        AddStageComponent<SetPositionEntityComponent>(station, B::Object(engine, "CarPlace", station.GetTransform()));
    // Left picks the start at x -19; _right mirrors it to x 19, and the other places are filled in
    // but not selected.
    place.typeTypePosition = SelectTypePosition::Left;
    place._left = kDriveInFrom;
    place._right = {-kDriveInFrom.x, 0, 0};
    place._top = {0, 12, 0};
    place._bottom = {0, -12, 0};
    auto& move =
        AddStageComponent<MoveAnimationComponent>(station, B::Object(engine, "MoveIn", station.GetTransform()));
    move._movePosition = WashModule::WashPosition;
    // The value is a time, whatever the field's name: the way from x -19 to 2.2, 21.2 units, takes
    // 2 s.
    move._movableSpeed = kDriveSeconds;
    BuildBodyWashStages(engine, station, WashModule::WashPosition);
    return station.GetGameObject();
}

engine::GameObject& BuildWashModuleDynamic(engine::Engine& engine) {
    auto& station = BuildStageRoot<WashModuleDynamic>(engine, "WashModuleDynamic", ModuleType::WashModule);
    const LiftTravel travel;
    ElevatorComponent& lift =
        BuildElevator(engine, station.GetTransform(), travel, {ElevatorMoveType::DownUp, ElevatorMoveType::Up});
    // Steps 0 and 4 start a lift move and no tool stage, so the lift has to end them; without
    // these two flags the wash would not get past them.
    lift.UseCompliteDownUp = true;
    lift.UseCompliteUp = true;
    lift.UseCompliteLoad = false;
    // FetchComponents looks the lift up among the station's components, so it has to be listed
    // here.
    station.ComponentProvider->Components.emplace_back(&lift);
    // The tools are laid out for the lowered car, since the stages run between the two lift moves.
    const engine::Vec3 car(travel.Car(travel.LowHeight), 0);
    BuildBodyWashStages(engine, station, car);
    AddBodyWashTutor(engine, station, car);
    return station.GetGameObject();
}

void RegisterWashStationTemplates() {
    RegisterStageTemplate("WashModule", BuildWashModule);
    engine::Templates::Register("WashModuleDynamic", BuildWashModuleDynamic);
    RegisterRadiatorWashTemplates();
    RegisterWindShieldWashTemplates();
}

}  // namespace game
