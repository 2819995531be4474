#pragma once

#include <stdexcept>

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"

namespace game {

// The module of a part's registry, for the parts that reach the car or the systems through it. Throws
// std::logic_error when the registry is missing or not initialised; valid within the current call.
inline AbstractModuleModel& PartModule(const AbstractSubModuleComponent& part) {
    SubModuleProvider* parts = part._subProvider.Get();
    AbstractModuleModel* module = parts ? parts->Module() : nullptr;
    if (!module) throw std::logic_error("The part " + part.GetGameObject().Name() + " runs in no module");
    return *module;
}

}  // namespace game
