/*
 * Runs the puzzle as one stage: it looks at the car, then either starts the shared station
 * sequence or moves straight on to the next stage. BuildSteps only stores four lambdas, each of
 * which looks up its task or car group when it runs.
 */
#include "game/stations/bodywork/puzzle/PuzzleModule.h"

#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"
#include "game/stations/bodywork/puzzle/ERemovableDragComponent.h"
#include "game/visit/StageServices.h"

namespace game {

void PuzzleModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    auto* car = dynamic_cast<EntityBaseModel*>(model);
    // A null model, or one of another type, fails the cast and is passed on just like a car
    // without removable parts.
    if (car && car->GetEntityComponent<ERemovableDragComponent>()) {
        PuzzleStation::Initialized(model, system);
        return;
    }
    // This path builds no steps and does not reach BeforeStart, so it does not set the flag that
    // ClearModule tests.
    Model = model;
    System = system;
    LogTools::Log("The client car has no parts to replace: PuzzleModule is passed", TypeLog::Warn);
    NextModule();
}

void PuzzleModule::NextModule() {
    StageModules(*this).NextStage();
}

void PuzzleModule::ClearModule() {
    if (IsInitialize) PuzzleStation::ClearModule();
}

void PuzzleModule::BeforeStart() {
    ForbidTimerBlock();
    IsInitialize = true;
}

// The drive-in and drive-out end their steps when the car arrives.
void PuzzleModule::BuildSteps() {
    _componentsLogic.emplace_back([this] {
        const EParentElementModel& look = Groups().RemovebleDragModelElement;
        Groups().EnableModelElement(look);
        Move().SetSettingsAnimation(look, false);
        Move().MoveAnimation();
    });
    _componentsLogic.emplace_back([this] { Removable().RemovableStart(); });
    _componentsLogic.emplace_back([this] { Setting().SettingItemStart(); });
    // The move is given DefaultElement in place of the removable look, and its new target, before
    // it starts.
    _componentsLogic.emplace_back([this] {
        Move().SetSettingsAnimation(Groups().DefaultElement, true);
        Move().SetPosition(ExitPosition);
        Move().MoveAnimation();
    });
}

}  // namespace game
