#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The rules a car template's microbe slots must meet for the body and windshield water stages to end, one line
// per breach (empty when all hold), each naming the car, the kind and the rule:
// - the car has an EMicrobeCreatePointComponent, listed in its EntityCProvider, and no microbe is listed there;
// - it holds one record per kind, in kind order, and neither kind is without slots;
// - every slot exists, is dormant (inactive), lies under the view its kind serves ("DefaultElement" or
//   "View_WindShieldModule"), has a trigger collider and both skeletons, and has health above 0.
std::vector<std::string> CheckCarMicrobes(engine::GameObject& car);

}  // namespace game
