#include "game/stations/bodywork/puzzle/PuzzleModule.h"

#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/visit/StageServices.h"

namespace game {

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
    _componentsLogic.emplace_back([this] {
        Move().SetSettingsAnimation(Groups().DefaultElement, true);
        Move().SetPosition(ExitPosition);
        Move().MoveAnimation();
    });
}

}  // namespace game
