/*
 * Registers and initialises the listed systems one at a time when the scene root awakes, and stops
 * at the first failure.
 */
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"

#include "engine/Core/Format.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"

namespace game {

void GamePlaySystemProvider::Awake() { InitializeSystems(); }

void GamePlaySystemProvider::InitializeSystems() {
    if (!_systemsDictionary) {
        _systemsDictionary.emplace("systems", engine::TypeRegistry<AbstarctSystemProvider>::Duplicates::Throw);
    }
    try {
        for (auto& ref : _systemsList) {
            AbstarctSystemProvider* system = ref.Get();
            if (!system) throw std::invalid_argument("A system of the list is missing");
            // Registering comes before initialising, so a system can already be fetched by type
            // during its own Initialized.
            _systemsDictionary->Add(*system);
            system->Initialized(this);
        }
    } catch (const std::exception& e) {
        LogTools::Log("==============================", TypeLog::Default);
        LogTools::Log(engine::Format("System initialize error. {0}", e.what()), TypeLog::Error);
        // Rethrown after logging; later systems stay uninitialised, while the ones already added
        // remain registered.
        throw;
    }
    LogTools::Log("==============================", TypeLog::Default);
    LogTools::Log("System all ready", TypeLog::Success);
}

}  // namespace game
