/*
 * Runs the wheel-replacement station from setup to hand-over. Initialized takes the car, collects
 * the step components and lets the form build its step list, then starts the first step; the Start
 * methods are the actions such a list can call. NextModule ends the station by clearing it and
 * passing control on according to _form. The _initialised flag pairs each setup with at most one
 * clear.
 */
#include "game/stations/mechanical/wheel/WheelStationModule.h"

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/stations/mechanical/wheel/BoltSetupComponent.h"
#include "game/stations/mechanical/wheel/DiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"
#include "game/stations/mechanical/wheel/NewWheelComponent.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

// The text in what completes the error message, for example "The wheel station is missing its jack
// step".
template <class T>
T* Fetch(ModuleComponentProvider& components, const char* what) {
    T* step = components.GetModuleComponent<T>();
    if (!step) throw std::runtime_error(std::string("The wheel station is missing its ") + what);
    return step;
}

}  // namespace

void WheelStationModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    ModuleComponentProvider& components = Required(ComponentProvider, "component registry");
    components.Initialize();
    // Set before the fetches that can throw, so ClearModule still does its work after a setup that
    // broke off halfway.
    _initialised = true;
    _groups = &CarPart<ESelectParentElementComponent>(*this);
    Prepare();
    _installationJackComponent = Fetch<InstallationJackComponent>(components, "jack step");
    _removableWheelComponent = Fetch<RemovableWheelComponent>(components, "wrench step");
    _discardWheelComponent = Fetch<DiscardWheelComponent>(components, "old-wheel step");
    _newWheelComponent = Fetch<NewWheelComponent>(components, "new-wheel step");
    _boltSetupComponent = Fetch<BoltSetupComponent>(components, "bolt step");
    FetchComponents(components);
    // Emptied before BuildSteps appends, otherwise a second setup would leave the earlier steps in
    // front of the new ones.
    _componentsLogic.clear();
    BuildSteps();
    GetGameObject().SetActive(true);
    StartModule();
}

void WheelStationModule::NextModule() {
    // The station is cleared before either hand-over, so its steps are already reset when the next
    // stage or the Complete handling begins. _form is not touched by the clear and can still be
    // read.
    ClearModule();
    if (_form == WheelStationForm::FixedRoute) {
        StageModules(*this).NextStage();
        return;
    }
    Complete();
}

void WheelStationModule::ClearModule() {
    if (!_initialised) return;
    // Lowered before ClearSteps, so a call that comes back here during the clearing returns at
    // once.
    _initialised = false;
    ClearSteps();
}

ESelectParentElementComponent& WheelStationModule::Groups() const {
    return Required(_groups, "car's view groups");
}

void WheelStationModule::StartJack() {
    // Only the default group's parent object is switched on here; StartWrench is the step that
    // enables the element itself.
    if (engine::GameObject* parent = Groups().DefaultElement.ParentObject.Get()) parent->SetActive(true);
    Required(_installationJackComponent, "jack step").StartComponent();
}

void WheelStationModule::StartWrench() {
    Groups().EnableModelElement(Groups().DefaultElement);
    Required(_removableWheelComponent, "wrench step").StartComponent();
}

void WheelStationModule::StartOldWheel() {
    DiscardWheelComponent& step = Required(_discardWheelComponent, "old-wheel step");
    // The step gets the car's default group before it starts; the new-wheel and bolt steps keep
    // the same order.
    step.SetParentSetting(&Groups().DefaultElement);
    step.StartModule();
}

void WheelStationModule::StartNewWheel() {
    NewWheelComponent& step = Required(_newWheelComponent, "new-wheel step");
    step.SetParentSetting(&Groups().DefaultElement);
    step.StartModule();
}

void WheelStationModule::StartBolts() {
    BoltSetupComponent& step = Required(_boltSetupComponent, "bolt step");
    step.SetParentSetting(&Groups().DefaultElement);
    step.StartModule();
}

}  // namespace game
