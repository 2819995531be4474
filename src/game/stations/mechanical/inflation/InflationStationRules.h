#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The rules the wheel-inflation station template must meet, one line per breach (empty when all hold), each
// naming the station, the component and the rule: its lift ends step 1 at the end of its DownUp move
// (UseCompliteDownUp) and the last step exactly once, at the end of its Up move or of its loading screen
// (exactly one of UseCompliteUp and UseCompliteLoad); it lists its docking step and its tutor; the docking step
// lists its dimmer.
std::vector<std::string> CheckInflationStation(engine::GameObject& station);

// The template ModuleConfig names for InflatingModule must not be "InflatingWheelModule": that fixed-route class
// runs the engine repair. Gives the breach, or an empty text.
std::string CheckInflationTemplateName(const std::string& name);

}  // namespace game
