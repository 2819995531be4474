#pragma once

#include "engine/Core/Vec.h"
#include "engine/Render/LineRenderer.h"

namespace game {

// The straight jet lines of the water tools: evenly spaced points from the nozzle (point 0) to the jet's end.
struct JetLine {
    // The spacing of `count` points running straight from `from` to `to`; none when the two points are within
    // 1e-5 of each other (every point then lies on `from`).
    static engine::Vec3 Step(engine::Vec3 from, engine::Vec3 to, int count);
    // Points 1 to `count` - 1 of `line` at `from` + `step` x k; point 0 is left as it is.
    static void Lay(engine::LineRenderer& line, engine::Vec3 from, engine::Vec3 step, int count);
};

}  // namespace game
