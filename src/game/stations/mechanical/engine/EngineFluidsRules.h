#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The rules the fluids step, the engine run and the engine station's forms need of their data, one line per breach
// (empty when all hold), each naming the object, the field and the rule.
//
// On a car template: an EEngineSystemComponent listed in its EntityCProvider with three fillers in Bottle order
// (Engines[i].Type is i: the bottles, the fill levels and the engine run address them by index), each on an object
// with a 2D collider (the bottles find their filler through it), with its mouth Target, its Cup and its level.
std::vector<std::string> CheckEngineFillers(engine::GameObject& car);

// On a built engine station (either form): its fluids step has one bottle per fluid, each with a box collider and
// a picture. The on-demand form (it has an idle tutorial) needs its lift with UseCompliteLoad set and no other step
// flag, since the loading screen alone ends its last step and a second flag would end a step twice; its type must
// be EngineModule, or the engine would never get its repaired look.
std::vector<std::string> CheckEngineStation(engine::GameObject& station);

}  // namespace game
