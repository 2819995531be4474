/*
 * Turns the direction between two points into an angle about z.
 */
#include "game/stations/tools/ToolAim.h"

#include <cmath>
#include <numbers>

namespace game {

float ToolAim::UpAt(engine::Vec3 from, engine::Vec3 to) {
    engine::Vec3 along = to - from;
    // atan2 measures from +x but the body points along +y, hence minus 90: a target straight above
    // gives 0, one to the right -90.
    return std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
}

}  // namespace game
