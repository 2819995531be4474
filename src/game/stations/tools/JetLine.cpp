/*
 * Step splits the way from nozzle to end into `count` - 1 equal gaps and Lay multiplies the gap by
 * each point's index: 5 points over 8 units sit 2 apart.
 */
#include "game/stations/tools/JetLine.h"

namespace game {

engine::Vec3 JetLine::Step(engine::Vec3 from, engine::Vec3 to, int count) {
    engine::Vec3 along = to - from;
    float length = along.Length();
    // Fewer than two points would make the divisor `count` - 1 zero or negative.
    if (length <= 1e-5f || count < 2) return {};
    return along / length * (length / static_cast<float>(count - 1));
}

void JetLine::Lay(engine::LineRenderer& line, engine::Vec3 from, engine::Vec3 step, int count) {
    for (int k = 1; k < count; ++k) line.SetPosition(k, from + step * static_cast<float>(k));
}

}  // namespace game
