#pragma once

#include <string>

#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The template name of a station type's stand-in: "StandIn_<ModuleType>".
std::string StandInTemplateName(ModuleType type);

// A stand-in of station type `type`: the root "StandIn_<ModuleType>" (inactive) with its StandInStation, a tag
// naming the station, and the button "Done" (a labelled sprite with a tap area).
engine::GameObject& BuildStandIn(engine::Engine& engine, ModuleType type);

// Registers a stand-in template for every station type the hub can offer.
void RegisterStandInTemplates();

}  // namespace game
