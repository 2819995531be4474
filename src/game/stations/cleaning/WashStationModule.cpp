/*
 * Takes a wash station from its start to its hand-over. Initialized prepares car, components and
 * steps in an order where each part relies on the one before, and NextModule hands over in the way
 * the station's form requires.
 */
#include "game/stations/cleaning/WashStationModule.h"

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"

namespace game {

void WashStationModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    engine::Input::SetMultiTouch(false);
    // Comes after Model is set, because CarPart finds the car through this module.
    _groups = &CarPart<ESelectParentElementComponent>();
    FetchCarComponents();
    ModuleComponentProvider& components = Required(ComponentProvider, "component registry");
    components.Initialize();
    FetchComponents(components);
    // The steps use the components fetched just above, so they are built last.
    BuildSteps();
    GetGameObject().SetActive(true);
    if (_form == WashStationForm::OnDemand) {
        IsInitialize = true;
    } else {
        ForbidTimerBlock();
    }
    StartModule();
    AfterStart();
}

void WashStationModule::NextModule() {
    if (!LastStagePlayed()) ClearUnwashed();
    if (_form == WashStationForm::FixedRoute) {
        StageModules(*this).NextStage();
        return;
    }
    BeforeComplete();
    Complete();
}

void WashStationModule::ClearModule() {
    // Initialized sets IsInitialize only for the on-demand form, so a fixed-route station is not
    // held to it.
    if (_form == WashStationForm::OnDemand && !IsInitialize) return;
    ClearSteps();
}

ESelectParentElementComponent& WashStationModule::Groups() const {
    return Required(_groups, "car's view groups");
}

void WashStationModule::MarkRepaired() const {
    CarPart<EModelChangeComponent>().ChangeCompleteModule(Type);
}

}  // namespace game
