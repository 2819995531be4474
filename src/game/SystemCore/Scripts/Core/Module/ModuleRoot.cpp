/*
 * Follows a module to its system and on to the scene root; either link being absent ends in one
 * exception that names the module's object, so callers get a reference and need no null check.
 */
#include "game/SystemCore/Scripts/Core/Module/ModuleRoot.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"

namespace game {

GamePlaySystemProvider& ModuleRoot(const AbstractModuleModel& module) {
    AbstarctSystemProvider* system = module.System.Get();
    GamePlaySystemProvider* root = system ? system->Provider() : nullptr;
    if (!root) throw std::logic_error("The module " + module.GetGameObject().Name() + " runs in no system");
    return *root;
}

}  // namespace game
