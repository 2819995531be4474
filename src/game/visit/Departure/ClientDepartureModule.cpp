/*
 * Connects the departure's two components to the module's list of steps and starts it. Initialized
 * fetches the components, queues one lambda for each step and starts the module; the components
 * report the end of a step through CompleteComponents. NextModule passes control on to the module
 * system.
 */
#include "game/visit/Departure/ClientDepartureModule.h"

#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/visit/Departure/ClientDepartureCustomizationsComponent.h"
#include "game/visit/Departure/ClientDepartureMoveComponent.h"
#include "game/visit/StageServices.h"

namespace game {

// The back button hidden here shows again at once: the module system shows it after every stage it starts.
void ClientDepartureModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    StageSettings(*this).DisableBackButton();
    StageModules(*this).SetSettingsModuleAnimation(true, true, 0);
    ModuleComponentProvider& components = Required(ComponentProvider, "component registry");
    components.Initialize();
    _clientDepartureMoveComponent = components.GetModuleComponent<ClientDepartureMoveComponent>();
    _clientDepartureCustomizationsComponent = components.GetModuleComponent<ClientDepartureCustomizationsComponent>();
    _componentsLogic.emplace_back(
        [this] { Required(_clientDepartureCustomizationsComponent, "customisations").StartSpineAnimation(); });
    // True picks the background's start position as the target, so the street scrolls back the way
    // it came.
    _componentsLogic.emplace_back([this] { Move().MoveBackgroundAnimation(true); });
    _componentsLogic.emplace_back([this] {
        Move().SetPosition(Move().StartPosition);
        Move().MoveAnimation();
    });
    GetGameObject().SetActive(true);
    IsInitialize = true;
    ForbidTimerBlock();
    // Comes last, because the steps, the active stage object and IsInitialize must be in place
    // before the first step can run.
    StartModule();
}

void ClientDepartureModule::NextModule() {
    Required(System, "module system").NextStage();
}

void ClientDepartureModule::ClearModule() {
    // Before Initialized has run there are no queued steps to clear.
    if (!IsInitialize) return;
    ClearSteps();
}

ClientDepartureMoveComponent& ClientDepartureModule::Move() const {
    return Required(_clientDepartureMoveComponent, "move component");
}

}  // namespace game
