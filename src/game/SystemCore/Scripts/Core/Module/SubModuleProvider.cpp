/*
 * Fills a registry from the listed parts and empties it again; a failed Initialize is logged and
 * thrown on to the caller.
 */
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"

#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"

namespace game {

void SubModuleProvider::Initialize(AbstractModuleModel* model) {
    _moduleRef = model;
    try {
        for (auto& ref : Components) {
            AbstractSubModuleComponent* part = ref.Get();
            // An empty entry takes the same path as a duplicate class: logged below, then thrown
            // on.
            if (!part) throw std::invalid_argument("A part of the list is missing");
            _dicComponents.Add(*part);
        }
    } catch (const std::exception& e) {
        LogTools::Log("==============================", TypeLog::Default);
        LogTools::Log(engine::Format("Initialize error. Name {0} : Error {1}", GetGameObject().Name(), e.what()),
                      TypeLog::Error);
        throw;
    }
}

void SubModuleProvider::Clear() {
    // The stored module is kept; the next Initialize replaces it.
    _dicComponents.Clear();
    for (auto& ref : Components) {
        if (AbstractSubModuleComponent* part = ref.Get()) part->Clear();
    }
}

}  // namespace game
