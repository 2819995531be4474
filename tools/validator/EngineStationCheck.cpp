#include <string>

#include "AssetValidator.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Services/Resources.h"
#include "game/SystemCore/Scripts/Core/Generation/TemplateProbe.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleConfig.h"
#include "game/stations/mechanical/engine/EngineFluidsRules.h"
#include "game/stations/mechanical/engine/EngineStationTemplate.h"
#include "game/stations/mechanical/engine/InflatingWheelModule.h"

namespace validator {

// Both forms of the engine station as their builders make them, and every station the configuration names: the
// engine's fixed-route form under the wheel-inflation name runs the engine repair, so no row may name it (the
// wheel-inflation station is a station of its own).
void AssetValidator::CheckEngineStations(engine::GameObject& holder) {
    for (engine::GameObject* station : {&game::BuildEngineModuleDynamic(_engine), &game::BuildEngineModule(_engine)}) {
        station->GetTransform().SetParent(&holder.GetTransform(), false);
        CheckBuilt(*station);
        for (std::string& problem : game::CheckEngineStation(*station)) Problem(std::move(problem));
    }
    auto stations = engine::Resources::Load<game::ModuleConfig>("ModuleConfig");
    if (!stations) return;
    for (size_t i = 0; i < stations->Modules.size(); ++i) {
        std::string pointer = "/Modules/" + std::to_string(i) + "/Module";
        const std::string& name = stations->Modules[i].Module.Name;
        game::ProbeTemplate(pointer, name, [&](engine::GameObject& root) {
            if (root.GetComponent<game::InflatingWheelModule>())
                Problem("ModuleConfig" + pointer + ": \"" + name +
                        "\" is the engine station under the wheel-inflation name; no station row may name it");
        });
    }
}

}  // namespace validator
