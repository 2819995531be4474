#pragma once

#include <string>
#include <vector>

#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class ModuleConfig;
}  // namespace game

namespace validator {

// The station types of one car template's scanning targets.
struct CarStations {
    std::string Template;
    game::EntitySelectType Type = game::EntitySelectType::PassengerCar;
    std::vector<game::ModuleType> Stations;
};

// The station choice of a built scanning stage, against the cars it serves and the station templates:
// - an icon list for every car type, each list once, holding at most one icon per station type;
// - an icon for every station type a car of that type has a target for (a broken part without one could never
//   be repaired, and the visit would never end);
// - a template in `stations` for every icon's station (a tap on it would leave the car up in the air);
// - the stage's lift, with Up and DownUp settings and none of its step flags (a flag would end the scanning
//   stage in the middle of a station).
// One line per problem, naming the object and the rule.
std::vector<std::string> CheckStationChoice(engine::GameObject& stage, const std::vector<CarStations>& cars,
                                            const game::ModuleConfig& stations);

}  // namespace validator
