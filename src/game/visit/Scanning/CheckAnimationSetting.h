#pragma once

#include "engine/Core/Vec.h"

namespace game {

// Two scales of a check pop; kept as a scene record, and nothing reads it.
struct CheckAnimationSetting {
    engine::Vec3 MinScale;
    engine::Vec3 MaxScale;
};

}  // namespace game
