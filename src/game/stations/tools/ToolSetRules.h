#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The rules the tool sets under `root` must meet, one line per breach (empty when all hold). For every water
// pistol (SubWaterPistolComponent) its provider lists an aiming point (SubPistolDragComponent) whose local
// position as built equals its _position and which does not sit under the pistol body: then the aiming point's
// place after a stage's Clear does not depend on the order in which the parts are cleared. The idle tutors under
// `root` meet the rules of CheckTutorKits.
std::vector<std::string> CheckToolSets(engine::GameObject& root);

}  // namespace game
