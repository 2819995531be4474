#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The rules a car template's stage points must meet for the washes to work on them, one line per breach (empty
// when all hold), each naming the car, the set and the rule:
// - the car has an ECreatStagePointComponent, listed in its EntityCProvider, and no point is listed there;
// - the sets the washes use (foam, windshield, windshield dirt, radiator, radiator dirt) are not empty;
// - every point of every set exists, is inactive, lies under the view its set serves ("DefaultElement",
//   "View_WindShieldModule" or "View_WashRadiatorModule"), draws through a sprite renderer with a picture, has a
//   trigger collider, and belongs to one set only.
std::vector<std::string> CheckCarStagePoints(engine::GameObject& car);

}  // namespace game
