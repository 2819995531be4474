/*
 * Plays a station that has one empty step: Initialized places the car and starts the module, and
 * NextModule leads straight to Complete, which hands the visit back.
 */
#include "support/StandIn/StandInStation.h"

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/visit/StageServices.h"

namespace game {

void StandInStation::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    // Lets an instance that is initialized again hand back once more.
    _handedBack = false;
    if (AbstractEntityModel* car = Model.Get()) car->GetTransform().SetPosition(CarAt);
    auto& groups = CarPart<ESelectParentElementComponent>(*this);
    groups.EnableModelElement(groups.DefaultElement);
    _componentsLogic = {[] {}};
    GetGameObject().SetActive(true);
    IsInitialize = true;
    StartModule();
}

void StandInStation::NextModule() {
    Complete();
}

void StandInStation::Complete() {
    if (_handedBack) return;
    // Set before the calls below, so a Complete that comes from within them returns at once.
    _handedBack = true;
    CarPart<EModelChangeComponent>(*this).ChangeCompleteModule(Type);
    // OnComplete is raised from the callback, so its timing is left to RemoveStage.
    StageModules(*this).RemoveStage(*this, [this] { OnComplete.Invoke(); });
}

void StandInStation::ClearModule() {
    if (IsInitialize) ClearSteps();
}

}  // namespace game
