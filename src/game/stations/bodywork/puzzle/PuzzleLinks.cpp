/*
 * Small lookups and switches through which the puzzle's tasks reach their part registry and the
 * car's views. A registry that is not set throws, while a view object that is gone is passed over.
 */
#include "game/stations/bodywork/puzzle/PuzzleLinks.h"

#include "game/SystemCore/Scripts/Core/Log/LogTools.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"

namespace game {

SubModuleProvider& PuzzleLinks::Provider(const AbstractModuleComponent& task) {
    SubModuleProvider* provider = task._subProvider.Get();
    if (!provider) throw std::runtime_error("The task " + task.GetGameObject().Name() + " has no part registry");
    return *provider;
}

void PuzzleLinks::Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void PuzzleLinks::ShowChild(const EParentElementModel& group, int id, bool shown) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With
    // five children, ids 0 to 4 pass.
    if (id < 0 || id >= static_cast<int>(group.ChildElements.size())) return;
    Show(group.ChildElements[static_cast<size_t>(id)].Element, shown);
}

void PuzzleLinks::LogReady(const AbstractModuleComponent& task) {
    LogTools::Log("==============================", TypeLog::Default);
    LogTools::Log("Component" + task.GetGameObject().Name() + " ready", TypeLog::Success);
}

}  // namespace game
