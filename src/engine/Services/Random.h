#pragma once

#include "engine/Core/Quat.h"
#include "engine/Services/IRandomSource.h"

namespace engine {

// Gameplay random numbers of the running engine: integer ranges exclude the upper bound, float ranges include
// both ends.
struct Random {
    // In [a, b); a when b <= a.
    static int Range(int a, int b);
    // In [a, b], both ends included.
    static float Range(float a, float b);
    // In [0, 1].
    static float Value();
    // A uniformly random rotation.
    static Quat Rotation();
    // The effects stream, for particles and shakes. The reference lives as long as the engine's source does.
    static IRandomSource& Effects();
};

}  // namespace engine
