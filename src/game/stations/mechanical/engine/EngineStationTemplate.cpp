/*
 * Builds the engine station's object trees in code and registers two of them by name. Each starts
 * from a stage root carrying its module class; BuildSteps then adds the four steps and lists them
 * in the root's ModuleComponentProvider, where the module looks them up by type when it is
 * initialised. The on-demand tree also gets the tutorial and lift, while the fixed-route trees
 * differ only in class and name.
 */
#include "game/stations/mechanical/engine/EngineStationTemplate.h"

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/mechanical/engine/AirGunStepBuilder.h"
#include "game/stations/mechanical/engine/BrokenGearsStepBuilder.h"
#include "game/stations/mechanical/engine/EngineAirGunComponent.h"
#include "game/stations/mechanical/engine/EngineBrokenGearsComponent.h"
#include "game/stations/mechanical/engine/EngineGearsReplacementComponent.h"
#include "game/stations/mechanical/engine/EngineModule.h"
#include "game/stations/mechanical/engine/EngineModuleDynamic.h"
#include "game/stations/mechanical/engine/EngineTutorBuilder.h"
#include "game/stations/mechanical/engine/EngineTutorComponent.h"
#include "game/stations/mechanical/engine/FluidsStepBuilder.h"
#include "game/stations/mechanical/engine/InflatingWheelModule.h"
#include "game/stations/mechanical/engine/NewGearsStepBuilder.h"
#include "game/stations/mechanical/engine/PourOilComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/Lift/ElevatorTemplate.h"
#include "game/visit/StageTemplate.h"
#include "game/visit/VisitStages.h"

namespace game {

namespace {

// The on-demand lift only switches to the loading screen; it stands below the screen.
constexpr engine::Vec2 kLiftFoot{0, -30};

// The root must already have its ComponentProvider. Building a step under the root is not enough:
// the module fetches its steps from this list.
void BuildSteps(engine::Engine& engine, AbstractModuleModel& station) {
    engine::Transform& root = station.GetTransform();
    ModuleComponentProvider& components = *station.ComponentProvider.Get();
    components.Components.emplace_back(&BuildAirGunStep(engine, root).Step);
    components.Components.emplace_back(&BuildBrokenGearsStep(engine, root).Step);
    components.Components.emplace_back(&BuildNewGearsStep(engine, root).Step);
    components.Components.emplace_back(&BuildFluidsStep(engine, root).Step);
}

// T alone decides how the finished station behaves; both fixed-route classes get the same steps
// and the same ModuleType::EngineModule.
template <class T>
engine::GameObject& BuildFixedRoute(engine::Engine& engine, const char* name) {
    auto& station = BuildStageRoot<T>(engine, name, ModuleType::EngineModule);
    BuildSteps(engine, station);
    return station.GetGameObject();
}

}  // namespace

engine::GameObject& BuildEngineModuleDynamic(engine::Engine& engine) {
    auto& station = BuildStageRoot<EngineModuleDynamic>(engine, "EngineModuleDynamic", ModuleType::EngineModule);
    BuildSteps(engine, station);
    ModuleComponentProvider& components = *station.ComponentProvider.Get();
    // Listed like the steps, because the on-demand module fetches the tutorial from the registry
    // and calls it after each working step starts.
    components.Components.emplace_back(&BuildEngineTutor(engine, station.GetTransform()));
    LiftTravel travel;
    // Only the foot is changed; the other travel values keep the defaults of LiftTravel.
    travel.Foot = kLiftFoot;
    ElevatorComponent& lift = BuildElevator(engine, station.GetTransform(), travel, {});
    lift.UseCompliteLoad = true;
    // Without this entry the module's lookup would not find the lift that its last step needs.
    components.Components.emplace_back(&lift);
    return station.GetGameObject();
}

engine::GameObject& BuildEngineModule(engine::Engine& engine) {
    return BuildFixedRoute<EngineModule>(engine, "EngineModule");
}

engine::GameObject& BuildInflatingWheelModule(engine::Engine& engine) {
    return BuildFixedRoute<InflatingWheelModule>(engine, "InflatingWheelModule");
}

void RegisterEngineStationTemplates() {
    // The two names go to different registration calls: the fixed-route form is registered as a
    // stage template, the on-demand form directly with the engine's templates.
    RegisterStageTemplate("EngineModule", BuildEngineModule);
    engine::Templates::Register("EngineModuleDynamic", BuildEngineModuleDynamic);
}

}  // namespace game
