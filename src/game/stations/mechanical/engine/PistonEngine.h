#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"

namespace game {

// One piston of a filler that the engine run pumps: it moves between local (0, 0, 0) and the local position of its
// Target.
struct PistonEngine {
    engine::WeakRef<engine::Transform> Piston;
    engine::WeakRef<engine::Transform> Target;
};

}  // namespace game
