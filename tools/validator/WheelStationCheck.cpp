#include "AssetValidator.h"
#include "game/SystemCore/Scripts/Core/Generation/TemplateProbe.h"
#include "game/stations/mechanical/wheel/WheelStationRules.h"

namespace validator {

// Both forms of the wheel-replacement station, as their templates build them.
void AssetValidator::CheckWheelStations() {
    for (const char* name : {"RemovableModule", "RemoveModuleDynamic"}) {
        game::ProbeTemplate(std::string("template ") + name, name, [&](engine::GameObject& root) {
            for (std::string& problem : game::CheckWheelStation(root)) Problem(std::move(problem));
        });
    }
}

}  // namespace validator
