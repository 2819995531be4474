#include "game/stations/cleaning/WashStationModule.h"

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"

namespace game {

void WashStationModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    engine::Input::SetMultiTouch(false);
    _groups = &CarPart<ESelectParentElementComponent>();
    FetchCarComponents();
    ModuleComponentProvider& components = Required(ComponentProvider);
    components.Initialize();
    FetchComponents(components);
    BuildSteps();
    GetGameObject().SetActive(true);
    if (_form == WashStationForm::OnDemand) {
        IsInitialize = true;
    } else if (TimerFacade* facade = TimerFacade::Instance().Get()) {
        facade->AllowBlockGame(false);
    }
    StartModule();
    AfterStart();
}

void WashStationModule::NextModule() {
    if (!LastStagePlayed()) ClearUnwashed();
    if (_form == WashStationForm::FixedRoute) {
        Required(System).NextStage();
        return;
    }
    BeforeComplete();
    Complete();
}

void WashStationModule::ClearModule() {
    if (_form == WashStationForm::OnDemand && !IsInitialize) return;
    ClearSteps();
}

ESelectParentElementComponent& WashStationModule::Groups() const {
    return Required(_groups);
}

void WashStationModule::MarkRepaired() const {
    CarPart<EModelChangeComponent>().ChangeCompleteModule(Type);
}

ModuleSystem& WashStationModule::Modules() const {
    auto* modules = dynamic_cast<ModuleSystem*>(System.Get());
    if (!modules) throw std::logic_error(GetGameObject().Name() + " runs in no module system");
    return *modules;
}

}  // namespace game
