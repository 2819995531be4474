#pragma once

#include <string>
#include <vector>

#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"

namespace game {

class GenerationConfig;
struct CarTemplateFacts;

// What a car template must hold for the dressing, the scanning stage and the station-choice hub: scanning targets,
// each Id equal to its index, at most one target per station type (so distinct picks are distinct stations),
// CountBroken from 1 to the number of targets, at least one body-kit piece and each once, the car components the
// dressing uses, and a
// default group whose child elements 0, 2 and 3 are the body (with its sprite), the right wheel and the left wheel.
// One line per broken rule, "<field>: <rule>"; empty when the template is sound.
std::vector<std::string> CheckCarTemplate(const CarTemplateFacts& car);

// What a generation configuration must hold to dress every car of `type` built from `car` without failing:
// colours to draw from, a look row for the car type, with a look and a windshield-wash row for every colour it can
// be drawn or painted in and palette sprites for every palette colour, a body-kit row for every driver, skins the
// car's skeleton holds (the driver skins of every driver included), and broken sets that each mark exactly
// CountBroken targets, one per station type, and that mark a broken wheel when they name a wheel station. One line
// per broken rule, "at <pointer>: <rule>"; empty when sound.
std::vector<std::string> CheckGenerationConfig(const GenerationConfig& config, EntitySelectType type,
                                               const CarTemplateFacts& car);

}  // namespace game
