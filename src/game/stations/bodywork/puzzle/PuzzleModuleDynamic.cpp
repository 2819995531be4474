/*
 * A two-step run of the puzzle with no drive: the car is placed in the bay before the first step,
 * the pull task runs, then the fit task, and the station asks the module system to remove it.
 */
#include "game/stations/bodywork/puzzle/PuzzleModuleDynamic.h"

#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/visit/Lift/ElevatorTemplate.h"
#include "game/visit/StageServices.h"

namespace game {

void PuzzleModuleDynamic::Complete() {
    // The callback holds a weak reference because the station may be gone by the time it runs;
    // OnComplete is then not raised.
    StageModules(*this).RemoveStage(*this, [self = engine::WeakRef<PuzzleModuleDynamic>(this)] {
        if (PuzzleModuleDynamic* station = self.Get()) station->OnComplete.Invoke();
    });
}

void PuzzleModuleDynamic::BeforeStart() {
    const LiftTravel bay;
    if (AbstractEntityModel* car = Model.Get())
        car->GetTransform().SetPosition(engine::Vec3(bay.Car(bay.LowHeight), 0));
}

void PuzzleModuleDynamic::BuildSteps() {
    _componentsLogic.emplace_back([this] {
        Groups().EnableModelElement(Groups().RemovebleDragModelElement);
        Removable().RemovableStart();
    });
    _componentsLogic.emplace_back([this] { Setting().SettingItemStart(); });
}

}  // namespace game
