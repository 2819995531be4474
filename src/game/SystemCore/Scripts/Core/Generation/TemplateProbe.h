#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// Builds the template registered under `name` beneath an inactive holder, so none of its callbacks ever runs, and
// hands its root to `read`. The copy is destroyed at the end of the frame, also when `read` throws. A name no
// template is registered under throws std::invalid_argument "at <pointer>: ...".
void ProbeTemplate(const std::string& pointer, const std::string& name,
                   const std::function<void(engine::GameObject& root)>& read);

}  // namespace game
