/*
 * Fills the car's component registry from the provider's list, which must be done before
 * GetEntityComponent can find anything. An unset provider or list entry counts as an error just
 * like a duplicate class, and stops the registration at that point.
 */
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"

#include <stdexcept>

#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"

namespace game {

void EntityBaseModel::Initialize() {
    try {
        EntityCProvider* provider = ComponentProvider.Get();
        if (!provider) throw std::invalid_argument("The car has no component provider");
        for (auto& ref : provider->Components) {
            AbstractEntityComponent* component = ref.Get();
            if (!component) throw std::invalid_argument("A component of the list is missing");
            Components.Add(*component);
        }
    } catch (const std::exception& e) {
        LogTools::Log("==============================", TypeLog::Default);
        LogTools::Log(engine::Format("Initialize error. Name {0} : Error {1}", GetGameObject().Name(), e.what()),
                      TypeLog::Error);
        // Rethrows the original exception with its type intact, so the caller still sees the
        // failure after it is logged.
        throw;
    }
}

}  // namespace game
