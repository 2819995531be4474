/*
 * Walks a module through its step list: StartModule runs the step at the cursor,
 * CompleteComponents moves on, and ClearSteps rewinds for the next use.
 */
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"

namespace game {

void AbstractModuleModel::StartModule() { RunStep(_countComponents); }

void AbstractModuleModel::CompleteComponents() {
    ++_countComponents;
    // With 3 steps, finishing the last moves the cursor from 2 to 3, and 3 > 2 leads to
    // NextModule. An empty list gets there on the first call.
    if (_countComponents > StepCount() - 1) {
        NextModule();
        return;
    }
    RunStep(_countComponents);
}

void AbstractModuleModel::RunStep(int index) {
    // An index out of range or an empty entry is skipped silently, and the cursor stays.
    if (index < 0 || index >= StepCount() || !_componentsLogic[index]) return;
    // A copy: the step may clear the module, and the list with it.
    std::function<void()> step = _componentsLogic[index];
    step();
}

void AbstractModuleModel::ClearSteps() {
    _countComponents = 0;
    if (ModuleComponentProvider* provider = ComponentProvider.Get()) provider->Clear();
    _componentsLogic.clear();
    Model.Reset();
}

}  // namespace game
