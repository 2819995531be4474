/*
 * Runs the engine station from set-up to hand-over. Initialized binds the car, fills the step
 * references from the component registry, queues one closure per step in _componentsLogic and
 * starts the first. Each closure starts its step component on the car when its turn comes, so the
 * references and view groups must be fetched before any of them runs. The form given to the
 * constructor decides what is placed, whether the tutorial and lift are used, and how NextModule
 * hands over.
 */
#include "game/stations/mechanical/engine/EngineStationModule.h"

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/mechanical/engine/EngineAirGunComponent.h"
#include "game/stations/mechanical/engine/EngineBrokenGearsComponent.h"
#include "game/stations/mechanical/engine/EngineGearsReplacementComponent.h"
#include "game/stations/mechanical/engine/EngineTutorComponent.h"
#include "game/stations/mechanical/engine/PourOilComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

constexpr float kLoopFade = 0.5f;

}  // namespace

ModuleSystem& EngineStationModule::Modules(const AbstractModuleModel& station) {
    return StageModules(station);
}

void EngineStationModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    engine::Input::SetMultiTouch(false);
    _groups = &CarPart<ESelectParentElementComponent>(*this);
    // Reads Model, so it has to follow the assignment above; the steps are laid out around the
    // position set here.
    PlaceAroundCar();
    // The registry is initialised before FetchComponents asks it for the steps.
    Required(ComponentProvider, "component registry").Initialize();
    FetchComponents();
    BuildSteps();
    GetGameObject().SetActive(true);
    if (_form == EngineStationForm::FixedRoute) {
        // Set before the first step starts, because ClearModule does nothing for a fixed-route
        // form while this flag is false.
        IsInitialize = true;
        ForbidTimerBlock();
    }
    // Comes last of the set-up: the first closure already uses the groups, the fetched air-gun
    // step and the shown station.
    StartModule();
    if (_form == EngineStationForm::OnDemand) StageAudio(*this).SmoothlyFadeLoop(kLoopFade);
}

// The steps are laid out around the car's root: the on-demand form stands the car at CarAt (the hub leaves it up on
// its lift), a fixed-route form takes the car where it stands and moves itself there.
void EngineStationModule::PlaceAroundCar() {
    AbstractEntityModel* car = Model.Get();
    if (!car) return;
    if (_form == EngineStationForm::OnDemand) {
        car->GetTransform().SetPosition(CarAt);
    } else {
        GetTransform().SetPosition(car->GetTransform().Position());
    }
}

void EngineStationModule::FetchComponents() {
    ModuleComponentProvider& components = *ComponentProvider.Get();
    _engineAirGunComponent = components.GetModuleComponent<EngineAirGunComponent>();
    _engineBrokenGearsComponent = components.GetModuleComponent<EngineBrokenGearsComponent>();
    _engineReplacementGearsComponent = components.GetModuleComponent<EngineGearsReplacementComponent>();
    _pourOilComponent = components.GetModuleComponent<PourOilComponent>();
    // A fixed-route form leaves the tutorial and lift references empty. AddStep and BuildSteps
    // test the same form before they use or queue anything that reads them.
    if (_form != EngineStationForm::OnDemand) return;
    _tutorEngineModule = components.GetModuleComponent<EngineTutorComponent>();
    _elevatorComponent = components.GetModuleComponent<ElevatorComponent>();
}

void EngineStationModule::BuildSteps() {
    // The order of these calls is the order of play. A fixed-route form ends up with four entries,
    // the on-demand form with five, the lift being the last.
    AddStep(TutorEngineType::AirGun, &EngineStationModule::StartAirGun);
    AddStep(TutorEngineType::BrokenGears, &EngineStationModule::StartBrokenGears);
    AddStep(TutorEngineType::NewGears, &EngineStationModule::StartNewGears);
    AddStep(TutorEngineType::Bottle, &EngineStationModule::StartFluids);
    if (_form == EngineStationForm::OnDemand) _componentsLogic.emplace_back([this] { LeaveOnLift(); });
}

// The on-demand form arms the step's tutorial stage right after the step has started.
void EngineStationModule::AddStep(TutorEngineType stage, void (EngineStationModule::*start)()) {
    // Stage and start are captured by value because the closure outlives this call; the member
    // pointer is applied to the station only when the step runs.
    _componentsLogic.emplace_back([this, stage, start] {
        (this->*start)();
        if (_form == EngineStationForm::OnDemand) Required(_tutorEngineModule, "idle tutorial").SetTutor(stage);
    });
}

void EngineStationModule::StartAirGun() {
    ESelectParentElementComponent& groups = Groups();
    // The only starter that enables the engine view. The two gear steps attach to the same element
    // without enabling it, so they rely on this step having run before them.
    groups.EnableModelElement(groups.EngineModelElement);
    EngineAirGunComponent& step = Required(_engineAirGunComponent, "air-gun step");
    step.SetParentSetting(&groups.EngineModelElement);
    step.SetAirGunItem();
}

void EngineStationModule::StartBrokenGears() {
    EngineBrokenGearsComponent& step = Required(_engineBrokenGearsComponent, "broken-gears step");
    step.SetParentSetting(&Groups().EngineModelElement);
    step.SetBrokenGears();
}

void EngineStationModule::StartNewGears() {
    EngineGearsReplacementComponent& step = Required(_engineReplacementGearsComponent, "new-gears step");
    step.SetParentSetting(&Groups().EngineModelElement);
    step.SetReplacementGears();
}

void EngineStationModule::StartFluids() {
    Required(_pourOilComponent, "fluids step").SetPourOil();
}

// The fillers show again behind the loading screen; the lift's callback, which runs after the station has removed
// itself (destruction waits for the end of the frame), hides them.
void EngineStationModule::LeaveOnLift() {
    EEngineSystemComponent& fillers = CarPart<EEngineSystemComponent>(*this);
    fillers.ShowFillers(true);
    // The callback holds a weak reference to the car's part and nothing of the station, so it can
    // run once the station is gone and does nothing if the car's part has gone too.
    engine::WeakRef<EEngineSystemComponent> car(&fillers);
    Required(_elevatorComponent, "lift").ElevatorMove(ElevatorMoveType::LoadWindow, [car] {
        if (EEngineSystemComponent* f = car.Get()) f->ShowFillers(false);
    });
}

void EngineStationModule::NextModule() {
    // Done first for both forms, since CarPart finds the gear set through the car this station
    // holds, and clearing the station drops that car.
    PutGearsAway();
    if (_form == EngineStationForm::FixedRoute) {
        Modules(*this).NextStage();
        return;
    }
    // The repair is recorded before Complete, which starts the removal of this station.
    CarPart<EModelChangeComponent>(*this).ChangeCompleteModule(Type);
    Complete();
}

void EngineStationModule::PutGearsAway() const {
    CarPart<EEngineGearsSystemComponent>(*this).DisableGears(true);
}

void EngineStationModule::ClearModule() {
    // Initialized sets IsInitialize here only for the fixed-route forms, so only they are tested;
    // the on-demand form goes straight on to clear its steps.
    if (_form == EngineStationForm::FixedRoute && !IsInitialize) return;
    ClearSteps();
}

ESelectParentElementComponent& EngineStationModule::Groups() const {
    return Required(_groups, "car's view groups");
}

}  // namespace game
