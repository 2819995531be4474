#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"

namespace game {

// One child element of a car group, addressed by its position in the group or by a part's id.
struct EElementList {
    int Id = 0;
    engine::WeakRef<engine::GameObject> Element;
};

}  // namespace game
