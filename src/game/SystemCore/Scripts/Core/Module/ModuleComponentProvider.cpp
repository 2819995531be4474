/*
 * Brings a module's components up and down together: Initialize registers and starts them in list
 * order, and Clear empties the registry before it resets them.
 */
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"

#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"

namespace game {

void ModuleComponentProvider::Initialize() {
    try {
        for (auto& ref : Components) {
            AbstractModuleComponent* component = ref.Get();
            // A missing entry is an error here, whereas Clear skips it. Components handled before
            // the failure stay registered and initialised.
            if (!component) throw std::invalid_argument("A component of the list is missing");
            _dicComponents.Add(*component);
            component->Initialize(_module.Get());
        }
    } catch (const std::exception& e) {
        LogTools::Log("==============================", TypeLog::Default);
        LogTools::Log(engine::Format("Initialize error. Name {0} : Error {1}", GetGameObject().Name(), e.what()),
                      TypeLog::Error);
        throw;
    }
}

void ModuleComponentProvider::Clear() {
    // From here on a lookup by type returns null, even from inside a component's own Clear.
    _dicComponents.Clear();
    for (auto& ref : Components) {
        if (AbstractModuleComponent* component = ref.Get()) component->Clear();
    }
}

}  // namespace game
