#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The conveyor kit's scene rule under a station's root, one line per breach: every conveyor slide moves a conveyor
// object of its own. Two slides sharing one object (the new wheel's and the bolts') would have one's later hide or
// slide cut into the other's run, since a slide never stops another's sequence.
std::vector<std::string> CheckConveyors(engine::GameObject& root);

}  // namespace game
