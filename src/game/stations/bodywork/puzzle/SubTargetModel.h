#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"

namespace game {

// A spot on the car a new part may go to, and the part id it stands for.
struct SubTargetModel {
    int Id = 0;
    engine::WeakRef<engine::GameObject> Target;
};

}  // namespace game
