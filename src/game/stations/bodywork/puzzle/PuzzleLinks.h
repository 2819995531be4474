#pragma once

#include <stdexcept>

#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/TypeRegistry.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/EParentElementModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/stations/mechanical/StationLinks.h"

namespace game {

class SubModuleProvider;

// What the part puzzle's tasks and slots reach: the car's components through their module, their own part
// registry, the car's groups and the ready line. Pointers and references are valid within the current call.
struct PuzzleLinks {
    // The car component of exactly T, or null while the module has no car or the car has none.
    template <class T>
    static T* CarOrNull(const AbstractModuleModel* module) {
        return StationLinks::CarComponent<T>(module);
    }
    // The same, throwing naming what is missing: a task cannot start on a car without its puzzle parts.
    template <class T>
    static T& Car(const AbstractModuleModel* module) {
        T* part = CarOrNull<T>(module);
        if (!part) throw std::runtime_error("The client car has no " + engine::TypeName(typeid(T)));
        return *part;
    }
    // The task's part registry, which the scene must set.
    static SubModuleProvider& Provider(const AbstractModuleComponent& task);
    static void Show(const engine::WeakRef<engine::GameObject>& object, bool shown);
    // Child element `id` of the group shown or hidden; an id the group lacks is ignored.
    static void ShowChild(const EParentElementModel& group, int id, bool shown);
    // The separator, then "Component" + the task object's name + " ready".
    static void LogReady(const AbstractModuleComponent& task);
};

}  // namespace game
