#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The wheel-replacement station's scene rules under a station's root, one line per breach (empty when all hold):
// its five steps are there; an on-demand station's lift ends the down-and-up move and exactly one of the up move
// and the loading screen (else the station never starts its jack, or ends its last step twice and skips the hand
// back); and the new wheel's and the bolts' conveyors are objects of their own (CheckConveyors).
std::vector<std::string> CheckWheelStation(engine::GameObject& root);

}  // namespace game
