#pragma once

#include <stdexcept>
#include <string>

#include "engine/Core/TypeRegistry.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"

namespace game {

// The component of exactly class T that the car of `module` registers. Throws std::runtime_error naming what is
// missing; the reference is valid within the current call.
template <class T>
T& ScanningCarPart(const AbstractModuleModel& module) {
    auto* car = dynamic_cast<EntityBaseModel*>(module.Model.Get());
    if (!car) throw std::runtime_error("The stage " + module.GetGameObject().Name() + " has no client car");
    T* part = car->GetEntityComponent<T>();
    if (!part) throw std::runtime_error("The client car has no " + engine::TypeName(typeid(T)));
    return *part;
}

// The object behind a reference the scanning stage's scene must set; throws std::logic_error naming it.
template <class T>
T& NeedScanningPart(const engine::WeakRef<T>& ref, const char* what) {
    T* found = ref.Get();
    if (!found) throw std::logic_error(std::string("The scanning stage has no ") + what);
    return *found;
}

// The module of a part's registry; throws std::logic_error when the registry is missing or not initialised.
inline AbstractModuleModel& PartModule(const AbstractSubModuleComponent& part) {
    SubModuleProvider* parts = part._subProvider.Get();
    AbstractModuleModel* module = parts ? parts->Module() : nullptr;
    if (!module) throw std::logic_error("The part " + part.GetGameObject().Name() + " runs in no module");
    return *module;
}

}  // namespace game
