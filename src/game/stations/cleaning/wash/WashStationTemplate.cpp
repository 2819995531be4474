#include "game/stations/cleaning/wash/WashStationTemplate.h"

#include <algorithm>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/cleaning/SubWashMicrobeLogicComponent.h"
#include "game/stations/cleaning/wash/WashModule.h"
#include "game/stations/cleaning/wash/WashModuleDynamic.h"
#include "game/stations/tools/BrushToolsBuilder.h"
#include "game/stations/tools/PistolToolsBuilder.h"
#include "game/stations/tools/ToolBuilding.h"
#include "game/stations/tools/WaterPistolToolsBuilder.h"
#include "game/visit/Hose/HoseTemplate.h"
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
// The hoses lie on the floor; nothing is placed below it.
constexpr float kFloor = -5.5f;

// Where the tools work, around where the car stands during the stages.
struct StageLayout {
    PistolToolsLayout foam;
    BrushToolsLayout brush;
    WaterPistolToolsLayout water;
};

StageLayout LayoutAround(engine::Vec3 car) {
    StageLayout layout;
    layout.foam.HoseStart = {-9.5f, std::max(car.y - 4.5f, kFloor), 0};
    layout.foam.WorkPoint = {car.x - 5.7f, car.y - 1.5f, 0};
    layout.brush.Start = {12, car.y, 0};
    layout.brush.Target = {car.x + 3.2f, car.y, 0};
    layout.brush.End = {-12, car.y, 0};
    layout.water.Rest = {-7, car.y + 2.5f, 0};
    layout.water.Park = {-13, car.y + 2.5f, 0};
    layout.water.AimRest = {car.x - 3.5f, car.y - 1, 0};
    return layout;
}

std::vector<const engine::Sprite*> Sprites(engine::Engine& engine, std::initializer_list<const char*> names) {
    std::vector<const engine::Sprite*> sprites;
    for (const char* name : names) sprites.push_back(engine::SpriteCatalog::Of(engine).Get(name));
    return sprites;
}

// A stage object under the station with its part registry, listed in the station's components.
template <class Stage>
Stage& AddStage(engine::Engine& engine, AbstractModuleModel& station, const char* name) {
    engine::GameObject& object = B::Object(engine, name, station.GetTransform());
    auto& stage = AddStageComponent<Stage>(station, object);
    stage._subProvider = &object.AddComponent<SubModuleProvider>();
    return stage;
}

void AddMicrobes(WashStageComponent& stage) {
    auto& microbes = B::Part<SubWashMicrobeLogicComponent>(stage.GetGameObject(), *stage._subProvider.Get(), true);
    microbes._currentMicrobe = kMicrobesPerRun;
}

void BuildFoamStage(engine::Engine& engine, AbstractModuleModel& station, const PistolToolsLayout& layout) {
    auto& stage = AddStage<BubbleWashPistolItemComponent>(engine, station, "Foam");
    SubModuleProvider& parts = *stage._subProvider.Get();
    FoamPistolTools tools = BuildFoamPistolTools(engine, stage.GetTransform(), parts, layout);
    engine::Vec3 start = tools.HoseStart.Position();
    // The hose rises from its machine and bends towards the pistol; at rest it lies in a short coil.
    HoseLayout hose{start, start + engine::Vec3{0.4f, 0.8f, 0}, start + engine::Vec3{1.2f, 0.8f, 0}, start};
    SubHoseRendererComponent& line = BuildHose(engine, stage.GetTransform(), hose, &tools.Handle.GetTransform());
    SubHoseRender& hoseSwitch = AddHoseSwitch(stage.GetGameObject(), line);
    hoseSwitch._subProvider = &parts;
    parts.Components.emplace_back(&hoseSwitch);
    AddMicrobes(stage);
    stage._bubbleSprite = Sprites(engine, {"wash_foam", "wash_foam_2"});
    stage._bubleScale = kFoamScale;
}

void BuildBrushStage(engine::Engine& engine, AbstractModuleModel& station, const BrushToolsLayout& layout) {
    auto& stage = AddStage<BrushItemComponent>(engine, station, "Brush");
    BuildBrushTools(engine, stage.GetTransform(), *stage._subProvider.Get(), layout);
    AddMicrobes(stage);
    stage._bubbleSprite = Sprites(engine, {"wash_foam", "wash_foam_2"});
    stage._soapSprite = Sprites(engine, {"wash_stain"});
}

void BuildWaterStage(engine::Engine& engine, AbstractModuleModel& station, const WaterPistolToolsLayout& layout) {
    auto& stage = AddStage<WaterWashPistolItemComponent>(engine, station, "Water");
    BuildWaterPistolTools(engine, stage.GetTransform(), *stage._subProvider.Get(), layout);
    AddMicrobes(stage);
    stage._foamSprite = Sprites(engine, {"wash_stain"});
}

}  // namespace

void BuildBodyWashStages(engine::Engine& engine, AbstractModuleModel& station, engine::Vec3 car) {
    StageLayout layout = LayoutAround(car);
    BuildFoamStage(engine, station, layout.foam);
    BuildBrushStage(engine, station, layout.brush);
    BuildWaterStage(engine, station, layout.water);
}

engine::GameObject& BuildWashModule(engine::Engine& engine) {
    auto& station = BuildStageRoot<WashModule>(engine, "WashModule", ModuleType::WashModule);
    auto& place =
        AddStageComponent<SetPositionEntityComponent>(station, B::Object(engine, "CarPlace", station.GetTransform()));
    place.typeTypePosition = SelectTypePosition::Left;
    place._left = kDriveInFrom;
    place._right = {-kDriveInFrom.x, 0, 0};
    place._top = {0, 12, 0};
    place._bottom = {0, -12, 0};
    auto& move =
        AddStageComponent<MoveAnimationComponent>(station, B::Object(engine, "MoveIn", station.GetTransform()));
    move._movePosition = WashModule::WashPosition;
    move._movableSpeed = kDriveSeconds;
    BuildBodyWashStages(engine, station, WashModule::WashPosition);
    return station.GetGameObject();
}

engine::GameObject& BuildWashModuleDynamic(engine::Engine& engine) {
    auto& station = BuildStageRoot<WashModuleDynamic>(engine, "WashModuleDynamic", ModuleType::WashModule);
    const LiftTravel travel;
    ElevatorComponent& lift =
        BuildElevator(engine, station.GetTransform(), travel, {ElevatorMoveType::DownUp, ElevatorMoveType::Up});
    lift.UseCompliteDownUp = true;
    lift.UseCompliteUp = true;
    lift.UseCompliteLoad = false;
    station.ComponentProvider->Components.emplace_back(&lift);
    BuildBodyWashStages(engine, station, engine::Vec3(travel.Car(travel.LowHeight), 0));
    return station.GetGameObject();
}

void RegisterWashStationTemplates() {
    RegisterStageTemplate("WashModule", BuildWashModule);
    engine::Templates::Register("WashModuleDynamic", BuildWashModuleDynamic);
}

}  // namespace game
