#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/TypeRegistry.h"
#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

class AudioSystemProvider;
class ModuleSystem;
class SettingsWindow;

// What the visit stages reach through the module system that runs them (its root is ModuleRoot): the other
// systems, the back button, the timer's permission and the client car's components. Each accessor throws naming
// what is missing; the references are valid within the current call.
ModuleSystem& StageModules(const AbstractModuleModel& stage);
AudioSystemProvider& StageAudio(const AbstractModuleModel& stage);
SettingsWindow& StageSettings(const AbstractModuleModel& stage);
// The audio system of the scene root above `part`, for the parts no module hands anything to.
AudioSystemProvider& SceneAudio(const engine::Component& part);
// Forbids the parental timer to block while a stage runs: the flag is cleared and nothing is raised.
void ForbidTimerBlock();

// The car's component registered under exactly T.
template <class T>
T& CarPart(const AbstractModuleModel& stage) {
    auto* car = dynamic_cast<EntityBaseModel*>(stage.Model.Get());
    if (!car) throw std::runtime_error("The stage " + stage.GetGameObject().Name() + " has no client car");
    T* part = car->GetEntityComponent<T>();
    if (!part) throw std::runtime_error("The client car has no " + engine::TypeName(typeid(T)));
    return *part;
}

// The object behind a weak reference that the scene must set.
template <class T>
T& Required(const engine::WeakRef<T>& ref, const char* what) {
    T* target = ref.Get();
    if (!target) throw std::runtime_error(std::string("A visit stage is missing its ") + what);
    return *target;
}

// One entry drawn uniformly from a list that must not be empty.
template <class T>
const T& DrawOne(const std::vector<T>& entries) {
    return entries.at(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(entries.size()))));
}

}  // namespace game
