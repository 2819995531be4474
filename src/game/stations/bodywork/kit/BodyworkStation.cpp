/*
 * Runs a station from set-up to its end: Initialized prepares the car groups, components and steps
 * before step 0 starts, and NextModule either completes the on-demand form or clears the run and
 * moves the module system on.
 */
#include "game/stations/bodywork/kit/BodyworkStation.h"

#include <stdexcept>

namespace game {

void BodyworkStation::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    _groups = &CarPart<ESelectParentElementComponent>(*this);
    ModuleComponentProvider& components = Required(ComponentProvider, "component registry");
    components.Initialize();
    FetchComponents(components);
    // Reset before StartModule, since steps may end inside that call and lead to ClearModule,
    // which must find the run uncleared.
    _cleared = false;
    BuildSteps();
    GetGameObject().SetActive(true);
    IsInitialize = true;
    if (_form == StationForm::FixedRoute) ForbidTimerBlock();
    StartModule();
}

void BodyworkStation::NextModule() {
    if (_form == StationForm::OnDemand) {
        Complete();
        return;
    }
    ClearModule();
    Required(System, "module system").NextStage();
}

void BodyworkStation::ClearModule() {
    if (!IsInitialize || _cleared) return;
    // Set before ClearSteps, so a call that comes back in from there returns at once.
    _cleared = true;
    ClearSteps();
}

ESelectParentElementComponent& BodyworkStation::Groups() const {
    ESelectParentElementComponent* groups = _groups.Get();
    if (!groups) throw std::logic_error("The station " + GetGameObject().Name() + " has no car groups");
    return *groups;
}

}  // namespace game
