/*
 * Sets up the client's arrival as two steps on one move component and starts them. Initialized
 * fetches the services, queues the steps and calls StartModule last; NextModule clears the stage
 * and then asks the module system for the next one.
 */
#include "game/visit/Arrival/ClientArrivalModule.h"

#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/visit/Arrival/ClientArrivalMoveComponent.h"
#include "game/visit/StageServices.h"

namespace game {

void ClientArrivalModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    _audioSystem = &StageAudio(*this);
    StageModules(*this).SetSettingsModuleAnimation(true, true, 0);
    ModuleComponentProvider& components = Required(ComponentProvider, "component registry");
    // The registry is initialised before it is asked for the move component.
    components.Initialize();
    _clientArrivalMoveComponent = components.GetModuleComponent<ClientArrivalMoveComponent>();
    // The steps are only queued here. They capture this, so the module must outlive them.
    _componentsLogic.emplace_back([this] {
        Move().MoveStartPositions();
        Move().SetPosition(StopPosition);
        Move().MoveAnimation(false);
    });
    _componentsLogic.emplace_back([this] { Move().MoveBackgroundAnimation(false); });
    GetGameObject().SetActive(true);
    // ClearModule does nothing until this is set, so it comes before StartModule.
    IsInitialize = true;
    ForbidTimerBlock();
    StartModule();
}

void ClientArrivalModule::NextModule() {
    // Clearing comes first, so the car engine's sound and the queued steps are gone before the
    // next stage begins.
    ClearModule();
    Required(System, "module system").NextStage();
}

void ClientArrivalModule::ClearModule() {
    if (!IsInitialize) return;
    if (AudioSystemProvider* audio = _audioSystem.Get(); audio && audio->CarEngine()) audio->CarEngine()->StopSourse();
    ClearSteps();
}

// The component is checked at each use, not where it is fetched.
ClientArrivalMoveComponent& ClientArrivalModule::Move() const {
    return Required(_clientArrivalMoveComponent, "move component");
}

}  // namespace game
