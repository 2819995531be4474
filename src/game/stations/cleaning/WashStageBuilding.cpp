/*
 * Supplies the building steps of the wash stations: tool positions worked out from the car's
 * place, pistol tools with their hose, and the car placement and lift of a close-up station. The
 * two pistol builders differ only in the tool they build and share AddHose. Both need a stage
 * whose _subProvider is already set, because they dereference it to list parts.
 */
#include "game/stations/cleaning/WashStageBuilding.h"

#include <algorithm>

#include "engine/Render/SpriteCatalog.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/cleaning/SetPositionEntityComponent.h"
#include "game/visit/Hose/HoseTemplate.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/Lift/ElevatorTemplate.h"

namespace game {

namespace {

// The hoses lie on the floor; nothing is placed below it.
constexpr float kFloor = -5.5f;

// Runs a hose from the tools' HoseStart to their handle and lists its switch with the stage. The
// switch also gets the stage's registry.
template <class Tool>
void AddHose(engine::Engine& engine, WashStageComponent& stage, const PistolTools<Tool>& tools) {
    engine::Vec3 start = tools.HoseStart.Position();
    // First and last point coincide, and the two between lie 0.8 higher. A start at (-9.5, -5.5)
    // gives (-9.1, -4.7) and (-8.3, -4.7).
    HoseLayout hose{start, start + engine::Vec3{0.4f, 0.8f, 0}, start + engine::Vec3{1.2f, 0.8f, 0}, start};
    SubHoseRendererComponent& line = BuildHose(engine, stage.GetTransform(), hose, &tools.Handle.GetTransform());
    SubHoseRender& hoseSwitch = AddHoseSwitch(stage.GetGameObject(), line);
    hoseSwitch._subProvider = stage._subProvider;
    stage._subProvider->Components.emplace_back(&hoseSwitch);
}

}  // namespace

WashToolsLayout ToolsAround(engine::Vec3 car) {
    WashToolsLayout layout;
    // With car.y at 0 the hose starts at -4.5; with car.y at -2 the sum is -6.5 and the floor
    // holds it at -5.5.
    layout.pistol.HoseStart = {-9.5f, std::max(car.y - 4.5f, kFloor), 0};
    layout.pistol.WorkPoint = {car.x - 5.7f, car.y - 1.5f, 0};
    // The brush enters at x 12 and leaves at x -12 wherever the car stands; only its target
    // follows car.x.
    layout.brush.Start = {12, car.y, 0};
    layout.brush.Target = {car.x + 3.2f, car.y, 0};
    layout.brush.End = {-12, car.y, 0};
    layout.water.Rest = {-7, car.y + 2.5f, 0};
    layout.water.Park = {-13, car.y + 2.5f, 0};
    layout.water.AimRest = {car.x - 3.5f, car.y - 1, 0};
    return layout;
}

std::vector<const engine::Sprite*> WashSprites(engine::Engine& engine, std::initializer_list<const char*> names) {
    std::vector<const engine::Sprite*> sprites;
    for (const char* name : names) sprites.push_back(engine::SpriteCatalog::Of(engine).Get(name));
    return sprites;
}

FoamPistolTools BuildFoamStageTools(engine::Engine& engine, WashStageComponent& stage,
                                    const PistolToolsLayout& layout) {
    FoamPistolTools tools = BuildFoamPistolTools(engine, stage.GetTransform(), *stage._subProvider.Get(), layout);
    // The hose comes second because it reads HoseStart and Handle from the finished tools.
    AddHose(engine, stage, tools);
    return tools;
}

AirGunTools BuildAirGunStageTools(engine::Engine& engine, WashStageComponent& stage, const PistolToolsLayout& layout) {
    AirGunTools tools = BuildAirGunTools(engine, stage.GetTransform(), *stage._subProvider.Get(), layout);
    AddHose(engine, stage, tools);
    return tools;
}

engine::Vec3 CloseUpCar() {
    // A default LiftTravel, like the one AddCloseUpParts gives the lift, so the car's place and
    // the lift's low height agree. Changing one alone would part them.
    const LiftTravel travel;
    return engine::Vec3(travel.Car(travel.LowHeight), 0);
}

void AddCloseUpParts(engine::Engine& engine, AbstractModuleModel& station) {
    engine::GameObject& object = ToolBuilding::Object(engine, "CarPlace", station.GetTransform());
    auto& place = AddStageComponent<SetPositionEntityComponent>(station, object);
    place.typeTypePosition = SelectTypePosition::Center;
    // With typeTypePosition at Center, SelectPosition reads this field alone, so the other four
    // need no value.
    place._center = CloseUpCar();
    ElevatorComponent& lift =
        BuildElevator(engine, station.GetTransform(), LiftTravel{}, {ElevatorMoveType::LoadWindow});
    lift.UseCompliteUp = false;
    lift.UseCompliteDownUp = false;
    lift.UseCompliteDown = false;
    lift.UseCompliteLoad = true;
    station.ComponentProvider->Components.emplace_back(&lift);
}

}  // namespace game
