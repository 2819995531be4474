#pragma once

#include "engine/Core/Vec.h"

namespace game {

// How the water tools point their pistol.
struct ToolAim {
    // The turn about z, in degrees, that makes the local up axis of a body at `from` point at `to`.
    static float UpAt(engine::Vec3 from, engine::Vec3 to);
};

}  // namespace game
