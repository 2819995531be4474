#pragma once

#include <string>

#include "engine/Skeleton/AnimationReference.h"

namespace game {

// One row of a data provider's table: the name callers pass, and the animation of the skeleton data it stands for.
struct AnimationReference {
    std::string Index;
    engine::AnimationReference AssetState;
};

}  // namespace game
