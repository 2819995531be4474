#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The rules every idle tutor under `root` (IdleTutorComponent) and its kit must meet, one line per breach (empty
// when all hold). Each stage type must index a ghost tool, a mover record and, while the hint particles are in use,
// an effect; each record needs its path, its two points and the hand, and at least as many ghosts as its stage
// declares; each stage that moves ghosts needs ghost renderers. A ghost jet in use needs two lines or more, the
// first with two points or more; a ghost brush in use needs frames. No entry of these lists may be missing.
std::vector<std::string> CheckTutorKits(engine::GameObject& root);

}  // namespace game
